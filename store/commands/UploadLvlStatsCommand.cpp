/*
 * Uploads the statistics of one level together with the app versions and the player's progress,
 * then reports the result once to whoever asked. An error reply and a missing answer both count as
 * not taken, and no retry is started from here.
 */
#include "store/commands/UploadLvlStatsCommand.h"

#include "core/JsonUtil.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

void UploadLvlStatsCommand::QueryUpdate() {
    const std::string appVersion = ctx.localDB.AppVersionText();
    // If no first version was recorded, the present one is sent in its place.
    const std::string firstAppVersion = ctx.localDB.Preferences().GetString("first_app_version", appVersion);
    // The player's score is what is sent as the number of solved levels, or 0 without a player.
    const int solvedLevels = ctx.player ? ctx.player->score : 0;
    Post(CommandForm::UploadLvlStats,
         CommandForms::Build(CommandForm::UploadLvlStats,
                             {UserId(), lvl.level_id, lvl.unlocked, lvl.solved, lvl.solution_unlocked, lvl.time_spent,
                              lvl.restarts, lvl.solved_times, lvl.stars, lvl.p1, lvl.p2, std::string(), firstAppVersion,
                              solvedLevels, important ? 1 : 0}),
         Both, retryCount);
}

void UploadLvlStatsCommand::Finish(bool taken) {
    // The callback is taken out before it runs, so it cannot run twice, even if it leads back
    // here.
    if (done_) std::exchange(done_, nullptr)(taken);
}

void UploadLvlStatsCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                      const WWWFormWithChecksum&) {
    Finish(!JsonUtil::IsResponseError(reply));
}

void UploadLvlStatsCommand::OnFailure(const nlohmann::json&, const platform::HttpResponse&,
                                      const WWWFormWithChecksum&) {
    Finish(false);
}
