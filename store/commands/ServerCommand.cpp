/*
 * Sends a command's form to the script its table entry names and routes the answer back to the
 * command's virtual handlers. It also keeps the clock that subclasses use to time themselves
 * across retries.
 */
#include "store/commands/ServerCommand.h"

#include "store/LocalDB.h"
#include "store/server/ServerConnection.h"

void ServerCommand::Post(CommandForm form, WWWFormWithChecksum values, Callbacks callbacks, int retryCount) {
    // The callbacks own the command until they are released, so it must already be held by a
    // shared_ptr; otherwise this throws. The context is only referenced and must outlive them.
    auto self = shared_from_this();
    GJPostObject::SuccessAction success;
    GJPostObject::FailAction failure;
    if (callbacks & Success)
        success = [self](const nlohmann::json& reply, const platform::HttpResponse& request,
                         const WWWFormWithChecksum& sent) { self->OnSuccess(reply, request, sent); };
    if (callbacks & Failure)
        failure = [self](const nlohmann::json& answer, const platform::HttpResponse& request,
                         const WWWFormWithChecksum& sent) { self->OnFailure(answer, request, sent); };
    ServerConnection& connection = ctx.connection;
    connection.post().Post(connection.Url(CommandForms::Of(form).script), std::move(values), std::move(success),
                           std::move(failure), retryCount);
}

std::string ServerCommand::UserId() const { return ctx.localDB.user_id; }

std::string ServerCommand::FailureText(const nlohmann::json& answer) {
    return ":: Error :: Result : " + answer.value("result", std::string()) +
           " :: Message : " + answer.value("errormessage", std::string());
}

void ServerCommand::StartTimer() {
    // A retry runs the query again and must not restart the clock, so the elapsed time includes
    // failed attempts and the waits between them.
    if (timing_) return;
    timing_ = true;
    started_ = std::chrono::steady_clock::now();
}

long long ServerCommand::ElapsedMs() const {
    if (!timing_) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
}
