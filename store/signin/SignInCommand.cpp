/*
 * Carries one sign-in request from sending to outcome. Execute restarts the timer and calls the
 * subclass's DoSignIn, and the reply comes back through OnSuccess or OnFailure. Both either call
 * Retry, which schedules Execute again, or hand the end result to signIn_ as DidLogin or
 * LoginFailed. retryCount carries the number of retries from one attempt to the next.
 */
#include "store/signin/SignInCommand.h"

#include "core/Logger.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/meta/IRemoteValues.h"
#include "store/server/IServerReporting.h"
#include "store/server/ServerConnection.h"
#include "store/signin/SignIn.h"

namespace {
// Any other kind, "guest" included, gets the guest label; the result goes only into log and crash
// texts.
std::string Label(const std::string& kind) {
    if (kind == "googleplay") return "GooglePlayLogin";
    if (kind == "gamecenter") return "GameCenterLogin";
    return "GuestLogin";
}
} // namespace

void SignInCommand::Execute() {
    StartTimer();
    DoSignIn();
}

// The count goes up before the wait is computed, so the first retry waits 1 * 0.5 = 0.5 s and the
// fifth 2.5 s. The shared pointer in the callback keeps the command alive until the timer lets go
// of it.
void SignInCommand::Retry() {
    ++retryCount;
    auto self = std::static_pointer_cast<SignInCommand>(shared_from_this());
    ctx.connection.timer().After(retryCount * 0.5, [self] { self->Execute(); });
}

std::string SignInCommand::AppVersion() const { return ctx.localDB.AppVersionText(); }

std::string SignInCommand::FirstAppVersion() const {
    return ctx.localDB.Preferences().GetString("first_app_version", AppVersion());
}

CommandForms::Value SignInCommand::DeviceModel() const {
    IRemoteValues* remote = signIn_.hooks().remote;
    if (!remote || remote->GetValue("reg_model") != "1") return {};
    // Escaped here and again by the body, as the server expects.
    return WWWForm::Escape(platform::DeviceInfo::DeviceModel());
}

// An absent error counts as -1 and so fails, as does an empty user_id; info is known to be an
// object before it is searched.
bool SignInCommand::IsUsable(const Json& reply) {
    const auto info = reply.find("userinfo");
    return ReplyValues::Int(reply, "error", -1) == 0 && info != reply.end() && info->is_object() &&
           !ReplyValues::Text(*info, "user_id").empty();
}

void SignInCommand::OnSuccess(const Json& reply, const Response& request, const Form&) {
    IServerReporting* reporting = ctx.connection.reporting();
    if (reporting && reporting->IsActivated())
        reporting->PerformanceEvent("app_eng_performance_login_" + kind_, ElapsedMs(), true);
    if (!IsUsable(reply)) {
        Logger::Warning(":: " + Label(kind_) + " :: the reply names no user");
        // Same limit as in OnFailure: counts 0 to 4 retry, and at 5, the sixth attempt, the game
        // goes offline.
        if (retryCount <= MAX_RETRIES - 1)
            Retry();
        else
            signIn_.LoginFailed();
        return;
    }
    signIn_.DidLogin(reply, request.body);
    if (reporting) reporting->AppProfileLoaded("none", "success", retryCount, "none", "none");
}

void SignInCommand::OnFailure(const Json& answer, const Response& request, const Form&) {
    IServerReporting* reporting = ctx.connection.reporting();
    if (reporting && reporting->IsActivated()) {
        reporting->CrashReport("[" + Label(kind_) + "] failed, error code " + std::to_string(request.responseCode) +
                               ", error " + request.error);
        reporting->PerformanceEvent("app_eng_performance_login_" + kind_, ElapsedMs(), false);
    }
    Logger::Warning(FailureText(answer));
    if (retryCount > MAX_RETRIES - 1) {
        signIn_.LoginFailed();
        if (reporting)
            reporting->AppProfileLoaded(answer.value("errormessage", nlohmann::json("")).dump(), "fail", retryCount,
                                        request.error, std::to_string(request.responseCode));
        return;
    }
    Retry();
}
