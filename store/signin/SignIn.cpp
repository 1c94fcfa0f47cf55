/*
 * Turns the outcome of an account log-in into a sign-in command, and the outcome of the sign-in
 * into local state. A successful log-in runs that account's command and a failed one runs the
 * guest command. DidLogin then merges a reply, while LoginFailed passes the failure to the local
 * database.
 */
#include "store/signin/SignIn.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/CommandContext.h"
#include "store/server/IServerReporting.h"
#include "store/server/ServerConnection.h"
#include "store/signin/GameCenterLoginCommand.h"
#include "store/signin/GooglePlayLoginCommand.h"
#include "store/signin/LoginMerge.h"
#include "store/signin/UserSignInCommand.h"

SignIn::SignIn(CommandContext& context, ServerLink& link, SignInHooks hooks) :
    ctx_(context), link_(link), hooks_(std::move(hooks)) {}

void SignIn::ProcessGoogleAuthentication() {
    // The callback captures this object and stays stored in authentication_ after it has run, so
    // it must not be called once this object is gone.
    authentication_.LogInWithGooglePlay(
        [this](bool success, const std::string&) { OnGooglePlayLoginProcessed(success); });
}

void SignIn::OnGooglePlayLoginProcessed(bool succeed) {
    Logger::Log(std::string(":: LocalDBExtension :: OnGooglePlayLoginProcessed :: Google play login succeeded : ") +
                (succeed ? "True" : "False"));
    if (succeed)
        LoginViaGooglePlayAccount();
    else
        LoginAsGuest();
}

void SignIn::ProcessGameCenterAuthentication(bool success, std::string playerId, std::string userName) {
    Logger::Log(std::string(":: LocalDBExtension :: OnGameCenterLoginProcessed :: Game center login succeeded : ") +
                (success ? "True" : "False"));
    if (success)
        LoginViaGameCenterAccount(std::move(playerId), std::move(userName));
    else
        LoginAsGuest();
}

void SignIn::LoginViaGooglePlayAccount() {
    // The shared pointer made here ends with the statement; a command that waits for a reply has
    // to keep itself alive.
    std::make_shared<GooglePlayLoginCommand>(ctx_, *this, authentication_)->Execute();
}

void SignIn::LoginAsGuest() { std::make_shared<UserSignInCommand>(ctx_, *this)->Execute(); }

void SignIn::LoginViaGameCenterAccount(std::string playerId, std::string userName) {
    std::make_shared<GameCenterLoginCommand>(ctx_, *this, std::move(playerId), std::move(userName))->Execute();
}

void SignIn::DidLogin(const nlohmann::json& userdata, const std::string& rawText) {
    // The raw text is needed beside the parsed data because LevelStatsOf depends on the order of
    // members in the text.
    LoginMerge(ctx_, link_, hooks_).Apply(userdata, LoginMerge::LevelStatsOf(rawText));
}

void SignIn::LoginFailed() {
    // No new id came from the server, so reporting gets the one already held locally.
    if (IServerReporting* reporting = ctx_.connection.reporting()) reporting->SetUserID(ctx_.localDB.user_id);
    ctx_.localDB.LoginFailed();
}
