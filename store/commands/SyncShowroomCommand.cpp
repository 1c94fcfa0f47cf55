/*
 * Downloads the showroom's levels and comments changed since the mark in the preferences, then
 * tells the listener. A request that fails, or a reply without data, leaves the mark as it was and
 * does not call the hook.
 */
#include "store/commands/SyncShowroomCommand.h"

#include <chrono>

#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/DbDate.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncShowroomCommand::QueryUpdate() {
    using namespace std::chrono;
    // The starting point when no mark is stored: 168 hours back, in local time. At noon on the
    // 10th that is usually noon on the 3rd.
    const std::string weekAgo = DbDate::FormatLocal(DbDate::Clock::now() - hours(24 * 7));
    const std::string mark = ctx.localDB.Preferences().GetString("recent_levels", weekAgo);
    Post(CommandForm::SyncShowroom, CommandForms::Build(CommandForm::SyncShowroom, {UserId(), mark}), Success,
         retryCount);
}

void SyncShowroomCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                    const WWWFormWithChecksum&) {
    if (!ReplyValues::CarriesData(reply)) return;
    const int levels = SyncedContent::ApplyLevels(ctx.localDB, ReplyValues::Array(reply, "levels"));
    Logger::Log("Showroom levels downloaded:" + std::to_string(levels));
    ctx.localDB.Preferences().SetString("recent_levels", ReplyValues::Text(reply, "last_sync"));
    SyncedContent::ApplyComments(ctx.localDB, ReplyValues::Array(reply, "comments"));
    if (ctx.hooks.didSyncShowroom) ctx.hooks.didSyncShowroom();
}
