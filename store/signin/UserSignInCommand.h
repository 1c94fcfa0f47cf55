#pragma once
#include "store/signin/SignInCommand.h"

// The guest sign-in under the stored user id ("0" on a new install).
class UserSignInCommand : public SignInCommand {
public:
    UserSignInCommand(CommandContext& context, SignIn& signIn) : SignInCommand(context, signIn, "guest") {}

protected:
    void DoSignIn() override;
};
