/*
 * Handles the answers of the start-up syncs: a reply is timed, reported and handed to the
 * subclass's Apply, while a failure is reported, logged and tried again until the retries run out
 * and GaveUp is called. The subclass's QueryUpdate has to start the timer, or every duration is
 * reported as 0.
 */
#include "store/commands/StartupSyncCommand.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/server/IServerReporting.h"
#include "store/server/ServerConnection.h"

void StartupSyncCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                   const WWWFormWithChecksum&) {
    IServerReporting* reporting = ctx.connection.reporting();
    // Measured before Apply, so the time spent writing to the database is not counted.
    if (reporting && reporting->IsActivated()) reporting->PerformanceEvent(performanceEvent_, ElapsedMs(), true);
    Apply(reply);
}

void StartupSyncCommand::OnFailure(const nlohmann::json& answer, const platform::HttpResponse& request,
                                   const WWWFormWithChecksum&) {
    IServerReporting* reporting = ctx.connection.reporting();
    if (reporting && reporting->IsActivated()) {
        reporting->CrashReport("[" + crashName_ + "] failed, error code " + std::to_string(request.responseCode) +
                               ", error " + request.error);
        reporting->PerformanceEvent(performanceEvent_, ElapsedMs(), false);
    }
    Logger::Warning(FailureText(answer));
    // Counts 0 to 14 lead to another attempt; at 15 the sync gives up, after sixteen requests in
    // all.
    if (retryCount <= MAX_RETRIES - 1) {
        Retry();
        return;
    }
    GaveUp();
}

CommandForms::Value StartupSyncCommand::EditorOrDesignerFlag() const {
    return CommandForms::Flag(ctx.hooks.developmentEditor || ctx.localDB.isWizard);
}

void StartupSyncCommand::MoveMark(std::string_view name, const nlohmann::json& reply) {
    const std::string mark = ReplyValues::Text(reply, "last_sync");
    // A reply without a mark keeps the old one instead of erasing it.
    if (!mark.empty()) ctx.localDB.UpdateVersion(name, mark);
}
