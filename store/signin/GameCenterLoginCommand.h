/*
 * Declares a sign-in command that keeps its own player id and name, so it needs nothing from the
 * caller once DoSignIn runs.
 */
#pragma once
#include <string>

#include "store/signin/SignInCommand.h"

// The sign-in with the other mobile platform's account.
class GameCenterLoginCommand : public SignInCommand {
public:
    GameCenterLoginCommand(CommandContext& context, SignIn& signIn, std::string playerId, std::string userName) :
        SignInCommand(context, signIn, "gamecenter"), playerId_(std::move(playerId)), userName_(std::move(userName)) {}

protected:
    void DoSignIn() override;

private:
    std::string playerId_;
    std::string userName_;
};
