/*
 * Fetches levels at start-up, stores them and then checks which stages are now unlocked. The
 * completion hook runs once the sync has ended, however it ended.
 */
#include "store/commands/SyncLevelsCommand.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncLevelsCommand::QueryUpdate() {
    StartTimer();
    Post(CommandForm::SyncLevels,
         CommandForms::Build(CommandForm::SyncLevels, {UserId(), EditorOrDesignerFlag(), level}), Both, retryCount);
}

void SyncLevelsCommand::Apply(const nlohmann::json& reply) {
    if (ReplyValues::CarriesData(reply)) {
        MoveMark("levels", reply);
        if (ctx.hooks.developmentBuild) MoveMark("levels_in_review", reply);
        const nlohmann::json& levels = ReplyValues::Array(reply, "levels");
        Logger::Log("levels downloaded:" + std::to_string(levels.size()));
        SyncedContent::ApplyLevels(ctx.localDB, levels);
        ctx.localDB.CheckUnlockStages();
    }
    // Outside the data check, so that a listener is also told when the reply was an error or
    // carried nothing.
    if (ctx.hooks.levelSyncCompleted) ctx.hooks.levelSyncCompleted();
}

// Failed attempts that will be retried do not call the hook; only the last one does.
void SyncLevelsCommand::GaveUp() {
    if (ctx.hooks.levelSyncCompleted) ctx.hooks.levelSyncCompleted();
}
