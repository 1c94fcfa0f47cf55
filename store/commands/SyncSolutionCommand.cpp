/*
 * Refreshes the stored solution of one level by sending its last change along with the request.
 * When nothing is stored there is no such date, and another command takes over.
 */
#include "store/commands/SyncSolutionCommand.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/GetSolutionCommand.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncSolutionCommand::QueryUpdate() {
    const std::optional<LevelSolution> stored = ctx.localDB.GetLevelSolution(level_id);
    if (!stored) {
        // The temporary pointer may go at once, as a command's pending callbacks hold their own
        // reference.
        std::make_shared<GetSolutionCommand>(ctx, level_id)->Execute();
        return;
    }
    Post(CommandForm::SyncSolution,
         CommandForms::Build(CommandForm::SyncSolution, {UserId(), level_id, stored->last_change, UserId()}), Success,
         retryCount);
}

void SyncSolutionCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse& request,
                                    const WWWFormWithChecksum&) {
    if (!ReplyValues::CarriesData(reply)) return;
    Logger::Log("solution downloaded:" + request.body);
    // The reply is itself the solution element, with its fields at the top level instead of in an
    // array.
    SyncedContent::ApplySolution(ctx.localDB, reply);
}
