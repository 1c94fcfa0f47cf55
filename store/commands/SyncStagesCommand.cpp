/*
 * Fetches the stages at start-up and stores them, then renews what depends on them: the unlocked
 * stages and the local notifications.
 */
#include "store/commands/SyncStagesCommand.h"

#include "core/JsonUtil.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncStagesCommand::QueryUpdate() {
    StartTimer();
    Post(CommandForm::SyncStages, CommandForms::Build(CommandForm::SyncStages, {last_sync, UserId(), EditorFlag()}),
         Both, retryCount);
}

void SyncStagesCommand::Apply(const nlohmann::json& reply) {
    if (JsonUtil::IsResponseError(reply)) return;
    if (JsonUtil::IsResponseSuccess(reply)) {
        MoveMark("stages", reply);
        SyncedContent::ApplyStages(ctx.localDB, ReplyValues::Array(reply, "stages"));
    }
    // Also reached by a reply that is neither an error nor a success; only an error reply skips
    // these steps.
    ctx.localDB.CheckUnlockStages();
    if (ctx.hooks.scheduleLocalNotifications) ctx.hooks.scheduleLocalNotifications();
}
