/*
 * Asks for the solutions changed since a mark, at most `limit` being requested, and writes the
 * reply's elements into the local database.
 */
#include "store/commands/SyncAllSolutionsCommand.h"

#include "core/Logger.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncAllSolutionsCommand::QueryUpdate() {
    StartTimer();
    Post(CommandForm::SyncAllSolutions,
         CommandForms::Build(CommandForm::SyncAllSolutions, {EditorOrDesignerFlag(), last_sync, UserId(), limit}), Both,
         retryCount);
}

void SyncAllSolutionsCommand::Apply(const nlohmann::json& reply) {
    if (!ReplyValues::CarriesData(reply)) return;
    MoveMark("solutions", reply);
    // Development builds keep a second mark for solutions in review and move it to the same value.
    if (ctx.hooks.developmentBuild) MoveMark("solutions_in_review", reply);
    const nlohmann::json& solutions = ReplyValues::Array(reply, "solutions");
    Logger::Log("solutions downloaded:" + std::to_string(solutions.size()));
    SyncedContent::ApplySolutions(ctx.localDB, solutions);
}
