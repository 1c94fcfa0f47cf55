/*
 * Makes one level available locally, downloading it only when needed, and then reports it through
 * the didGetSpecificLevel hook.
 */
#include "store/commands/GetSpecificLevelCommand.h"

#include "core/JsonUtil.h"
#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void GetSpecificLevelCommand::QueryGet() {
    const std::optional<Level> stored = ctx.localDB.GetLevelForID(level_id);
    // A stored level with state 0 needs no request, so the hook runs at once, inside this call.
    if (stored && stored->state == 0) {
        if (ctx.hooks.didGetSpecificLevel) ctx.hooks.didGetSpecificLevel(level_id);
        return;
    }
    // A missing level or an empty date falls back to a fixed early date, so the field is never
    // sent empty.
    const std::string lastChange =
        stored && !stored->last_change.empty() ? stored->last_change : std::string("2019-03-01 00:00:00");
    Post(CommandForm::GetSpecificLevel,
         CommandForms::Build(CommandForm::GetSpecificLevel, {UserId(), lastChange, level_id}), Success, 0);
}

void GetSpecificLevelCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                        const WWWFormWithChecksum& form) {
    if (JsonUtil::IsResponseError(reply)) return;
    const nlohmann::json& levels = ReplyValues::Array(reply, "levels");
    Logger::Log("levels downloaded:" + std::to_string(levels.size()));
    SyncedContent::ApplyLevels(ctx.localDB, levels);
    // The hook runs after the levels are applied, so its listener can read them. An error reply
    // returns earlier without calling it.
    if (ctx.hooks.didGetSpecificLevel) ctx.hooks.didGetSpecificLevel(form.GetFieldIntValue("level_id"));
}
