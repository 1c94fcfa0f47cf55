#pragma once
#include <string>
#include <string_view>

#include "store/commands/ServerCommand.h"

class SignIn;

// One sign-in request, tried up to six times (waits of 0.5 s to 2.5 s on
// the frame clock); a reply without a usable user id counts as a failed
// attempt. It ends in the merge of the reply or in offline mode.
class SignInCommand : public ServerCommand {
public:
    static constexpr int MAX_RETRIES = 5;

    SignInCommand(CommandContext& context, SignIn& signIn, std::string_view kind) :
        ServerCommand(context), signIn_(signIn), kind_(kind) {}

    void Execute() final;
    bool CanRetry() const { return retryCount < MAX_RETRIES; }
    void Retry();
    int RetryCount() const { return retryCount; }

protected:
    virtual void DoSignIn() = 0;
    // The fields every sign-in shares.
    std::string AppVersion() const;
    std::string FirstAppVersion() const;
    CommandForms::Value DeviceModel() const;
    void OnSuccess(const Json& reply, const Response& request, const Form& form) final;
    void OnFailure(const Json& answer, const Response& request, const Form& form) final;

    SignIn& signIn_;
    int retryCount = 0;

private:
    static bool IsUsable(const Json& reply);
    // "guest", "googleplay" or "gamecenter".
    std::string kind_;
};
