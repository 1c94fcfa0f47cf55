/*
 * Downloads the player's own levels with their solutions and keeps the progress mark in the
 * preferences, unlike the start-up syncs, whose marks are database versions. Only replies are
 * handled: when none arrives, the mark stays and the next sync asks from the same point.
 */
#include "store/commands/SyncMyLevelsCommand.h"

#include "core/JsonUtil.h"
#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncMyLevelsCommand::QueryUpdate() {
    // With no mark stored yet, the early date makes the first sync reach back to it.
    const std::string mark = ctx.localDB.Preferences().GetString("my_levels", "2020-01-01 00:00:00");
    Post(CommandForm::SyncMyLevels, CommandForms::Build(CommandForm::SyncMyLevels, {UserId(), mark, -1}), Success,
         retryCount);
}

void SyncMyLevelsCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                    const WWWFormWithChecksum&) {
    // Checked apart from the missing success status so that the server's error code reaches the
    // log.
    if (JsonUtil::IsResponseError(reply)) {
        Logger::Log("errorCode:" + std::to_string(JsonUtil::GetErrorCode(reply)));
        return;
    }
    if (!JsonUtil::IsResponseSuccess(reply)) return;
    const int levels = SyncedContent::ApplyLevels(ctx.localDB, ReplyValues::Array(reply, "levels"));
    Logger::Log("my levels downloaded:" + std::to_string(levels));
    const int solutions = SyncedContent::ApplySolutions(ctx.localDB, ReplyValues::Array(reply, "solutions"));
    Logger::Log("my solutions downloaded:" + std::to_string(solutions));
    ctx.localDB.Preferences().SetString("my_levels", ReplyValues::Text(reply, "last_sync"));
    if (ctx.hooks.didSyncMyLevels) ctx.hooks.didSyncMyLevels();
}
