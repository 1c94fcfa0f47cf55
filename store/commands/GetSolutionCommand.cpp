/*
 * Fetches the recorded solution of one level and stores it in the local database. QueryGet posts
 * the request, and OnSuccess hands the returned array to SyncedContent.
 */
#include "store/commands/GetSolutionCommand.h"

#include "core/JsonUtil.h"
#include "core/Logger.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void GetSolutionCommand::QueryGet() {
    Logger::Log("Get solution for " + std::to_string(level_id));
    // The values follow the field order in CommandForms: user_id, then level_id.
    Post(CommandForm::GetSolution, CommandForms::Build(CommandForm::GetSolution, {UserId(), level_id}), Success, 0);
}

void GetSolutionCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                   const WWWFormWithChecksum&) {
    // An error reply ends here, leaving the local solutions untouched.
    if (JsonUtil::IsResponseError(reply)) return;
    const nlohmann::json& solutions = ReplyValues::Array(reply, "solutions");
    Logger::Log("solutions downloaded:" + std::to_string(solutions.size()));
    SyncedContent::ApplySolutions(ctx.localDB, solutions, true);
}
