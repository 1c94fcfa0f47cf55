#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "store/signin/Authentication.h"
#include "store/signin/SignInHooks.h"

struct CommandContext;
class ServerLink;

// The start-up's sign-in: the platform account when it is granted, the
// guest otherwise; it ends in LocalDB.isLoggedIn (the reply merged) or in
// LocalDB.isLoginFailed (offline mode).
class SignIn {
public:
    SignIn(CommandContext& context, ServerLink& link, SignInHooks hooks);

    void Start() { ProcessGoogleAuthentication(); }
    void ProcessGoogleAuthentication();
    void OnGooglePlayLoginProcessed(bool succeed);
    void ProcessGameCenterAuthentication(bool success, std::string playerId = {}, std::string userName = {});
    void LoginViaGooglePlayAccount();
    void LoginAsGuest();
    void LoginViaGameCenterAccount(std::string playerId, std::string userName);

    // Applies a sign-in reply; `rawText` is the reply as sent, whose first
    // object member holds the level statistics.
    void DidLogin(const nlohmann::json& userdata, const std::string& rawText);
    // Offline mode.
    void LoginFailed();

    const SignInHooks& hooks() const { return hooks_; }
    Authentication& authentication() { return authentication_; }

private:
    CommandContext& ctx_;
    ServerLink& link_;
    SignInHooks hooks_;
    Authentication authentication_;
};
