/*
 * Declares a sign-in command that asks the account for its id and name only when DoSignIn runs.
 */
#pragma once
#include "store/signin/SignInCommand.h"

class Authentication;

// The sign-in with the phone's game-services account.
class GooglePlayLoginCommand : public SignInCommand {
public:
    GooglePlayLoginCommand(CommandContext& context, SignIn& signIn, const Authentication& account) :
        SignInCommand(context, signIn, "googleplay"), account_(account) {}

protected:
    void DoSignIn() override;

private:
    // Not owned: the account must outlive the command.
    const Authentication& account_;
};
