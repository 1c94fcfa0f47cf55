/*
 * Merges a sign-in reply into the local database, the preferences and the player's data. Apply
 * settles the account id first, then the roles, balances, level statistics and remaining player
 * values, and marks the device as logged in near the end. After a failed last log-in, `pushing`
 * reverses the direction for balances and the values in TakeMetaGame: the device's numbers go out
 * through link_ and the reply's are ignored. The player may be null; the steps that need it are
 * then skipped and the database steps still run.
 */
#include "store/signin/LoginMerge.h"

#include <chrono>

#include "core/LevelData.h"
#include "core/Logger.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/ServerLink.h"
#include "store/commands/CommandContext.h"
#include "store/commands/ReplyValues.h"
#include "store/server/IServerReporting.h"
#include "store/server/ServerConnection.h"
#include "store/signin/ProfileManager.h"
#include "store/signin/SignInHooks.h"

using RV = ReplyValues;

nlohmann::json LoginMerge::LevelStatsOf(const std::string& rawText) {
    // Ordered parsing keeps the members as the text has them. Plain nlohmann::json sorts its keys,
    // which could make another member the first one.
    const auto reply = nlohmann::ordered_json::parse(rawText, nullptr, false);
    if (!reply.is_object()) return nlohmann::json::array();
    for (const auto& [name, member] : reply.items()) {
        if (!member.is_object()) continue;
        const auto stats = member.find("levelstats");
        // The search ends at the first object member even if it has no statistics; later members
        // are not tried.
        if (stats == member.end() || !stats->is_array()) break;
        // Dumping and parsing again converts the ordered value to the plain json type that Apply
        // takes.
        return nlohmann::json::parse(stats->dump());
    }
    return nlohmann::json::array();
}

int LoginMerge::CountCoins(const LevelData& level, int p1) {
    int count = 0;
    int k = 0;
    for (const Obstacle& obstacle : level.obstacles) {
        if (!obstacle.IsCoin()) continue;
        // Bit k belongs to the k-th coin, counted from 0 with other obstacles left out. With p1 =
        // 5 (binary 101) and three coins, the first and third count, giving 2. The remainder keeps
        // the shift below 32, and the cast makes it an unsigned shift.
        if ((static_cast<unsigned>(p1) >> (k % 32)) & 1u) ++count;
        ++k;
    }
    return count;
}

// A reply without a user id changes nothing: the function returns before the first write.
void LoginMerge::Apply(const nlohmann::json& userdata, const nlohmann::json& levelstats) {
    const auto found = userdata.find("userinfo");
    if (found == userdata.end() || !found->is_object() || RV::Text(*found, "user_id").empty()) {
        Logger::Log("userdata was null");
        return;
    }
    const nlohmann::json& info = *found;
    LocalDB& db = ctx_.localDB;
    IServerReporting* reporting = ctx_.connection.reporting();
    const std::string userId = RV::Text(info, "user_id");
    // A new install ("0") adopts its first account: its offline progress stays and is uploaded.
    const bool accountChanged = db.user_id != "0" && db.user_id != userId;
    // The comparison above needs the old id, so it has to come before this assignment. Going from
    // "0" to "15" is no change of account; going from "12" to "15" is.
    db.user_id = userId;
    if (reporting) reporting->SetUserID(userId);
    Logger::Log("DidLogin user_id:" + userId);
    db.Preferences().SetString("user_id", userId);

    TakeRoles(info);
    PlayerData* player = ctx_.player;
    // Read once, because the balances and TakeMetaGame must agree on the direction; the flag is
    // cleared only after both are done.
    const bool pushing = player && player->LastLoginFailed();
    ProfileManager::SetLastLoginTime(db.Preferences(), RV::Text(info, "last_active"));
    db.username = RV::Text(info, "username");
    const int noAds = RV::Int(info, "no_ads", 0);
    Logger::Log("Did login with user_id:" + userId + " no_ads:" + std::to_string(noAds));
    if (player) {
        // A purchase made on this device is never taken back by the server.
        if (noAds == 1 && !player->no_ads()) player->set_no_ads(true);
        if (!player->no_ads() && hooks_.refreshAds) hooks_.refreshAds();
        TakeBalances(info, pushing);
    }
    if (!levelstats.empty()) TakeLevelStats(levelstats, accountChanged);
    // Counted after the merge, so levels that the reply marks as solved are part of the score.
    const int score = db.GetNumberOfSolvedLevels(-1);
    Logger::Log("solved levels:" + std::to_string(score));
    if (player) player->SetScore(score);
    db.CheckLevelStatsToUpload(false);
    if (reporting) reporting->DidLogin(score, RV::Int(info, "coins", 0));
    if (db.isWizard && hooks_.setupMainMenuForDesigner) hooks_.setupMainMenuForDesigner();
    Logger::Log("Did login completed!");
    if (player) TakeMetaGame(info, pushing);
    link_.UpdateDeviceToken(hooks_.pushToken ? hooks_.pushToken() : std::string());
    db.isLoggedIn = true;
    // `pushing` can be true only with a player, so no null test is needed here.
    if (pushing) player->SetLastLoginFailed(false);
}

void LoginMerge::TakeRoles(const nlohmann::json& info) {
    LocalDB& db = ctx_.localDB;
    // The level is a set of bits: 1 beta tester, 2 admin, 4 wizard. A value of 6 gives admin and
    // wizard but not beta tester; a missing value gives 0 and clears all three.
    const int level = RV::Int(info, "admin_level", 0);
    db.isAdmin = (level & 2) != 0;
    db.isWizard = (level & 4) != 0;
    if (hooks_.showLevelEditorButtonForWizards) hooks_.showLevelEditorButtonForWizards();
    db.Preferences().SetInt("wizard", db.isWizard ? 1 : 0);
    db.isBetaTester = (level & 1) != 0;
    if ((level & 7) == 0 && hooks_.setStaffToolsActive) hooks_.setStaffToolsActive(false);
    const bool staffLog = db.isAdmin || db.isWizard;
    // The hook replaces the default switch; only one of the two runs.
    if (hooks_.setLogEnabled)
        hooks_.setLogEnabled(staffLog);
    else
        platform::Log::SetVerbose(staffLog);
}

// Needs a player, as it dereferences the pointer without a test; Apply checks first. For each
// balance the device's value is pushed or the reply's is taken. A value absent from the reply
// keeps the local one instead of becoming 0, and the change event is raised only when the number
// differs.
void LoginMerge::TakeBalances(const nlohmann::json& info, bool pushing) {
    PlayerData& player = *ctx_.player;
    LocalDB& db = ctx_.localDB;
    if (pushing) {
        link_.ConsumeSolution(player.Solutions());
    } else if (const auto solutions = RV::Int(info, "solutions"); solutions && *solutions != player.Solutions()) {
        player.SetSolutions(*solutions);
        player.UpdateSolutions.Raise();
    }
    // Must follow the balance above, or SetSolutions would overwrite the redeemed amount. With 3
    // held locally, a reply of 10 and a redeem of 5, the balance is set to 10 before the 5 is
    // passed on.
    if (const int redeem = RV::Int(info, "redeem_solutions", 0); redeem > 0) db.UpdateSolutionBalance(redeem, true);
    if (pushing) {
        link_.UpdateStars(player.Stars());
    } else if (const auto stars = RV::Int(info, "stars"); stars && *stars != player.Stars()) {
        player.SetStars(*stars);
        player.ChangeStars.Raise();
    }
    if (pushing) {
        link_.UploadCoins(player.Coins());
    } else if (const auto coins = RV::Int(info, "coins"); coins && *coins != player.Coins()) {
        player.SetCoins(*coins);
        player.ChangeCoins.Raise();
    }
    if (const int redeem = RV::Int(info, "redeem_coins", 0); redeem > 0) db.UpdateCoinBalance(redeem);
}

void LoginMerge::TakeLevelStats(const nlohmann::json& levelstats, bool accountChanged) {
    LocalDB& db = ctx_.localDB;
    Logger::Log("Updating levelstats...");
    const auto started = std::chrono::steady_clock::now();
    // Removes the former account's rows before the loop, where its solved levels would otherwise
    // make the new account's entries be skipped.
    if (accountChanged) LocalDB::ExecuteNonQuery(db.PlayerConnection(), "DELETE FROM LevelStats");
    Progress* progress = db.GetProgress();
    for (const nlohmann::json& e : levelstats) {
        const auto levelId = RV::Int(e, "level_id");
        if (!levelId || !progress) continue;
        const LevelStats local = db.GetOrCreateLevelStats(*levelId);
        // An entry is skipped if the row returned is for another id, or if the local row is both
        // solved and unlocked. Otherwise the reply's values replace the local ones.
        if (local.level_id != *levelId || (local.solved == 1 && local.unlocked == 1)) continue;
        const int p1 = RV::Int(e, "p1", 0);
        int p2 = RV::Int(e, "p2", 0);
        // A solved level that arrives with p2 = 0 gets it from the bits of p1: p1 = 3 on a level
        // with at least two coins gives p2 = 2. If the level is not found, p2 stays 0.
        if (RV::Int(e, "solved", 0) == 1 && p2 == 0)
            if (const std::optional<Level> level = db.GetLevelForID(*levelId))
                p2 = CountCoins(LocalDB::GetLevelDataForLevel(*level), p1);
        // A 0 from the server does not take back a solution unlocked on this device; the local
        // value is kept below.
        const int solutionUnlocked = RV::Int(e, "solution_unlocked", 0);
        progress->stats.Update(
            *levelId, {{"unlocked", RV::Int(e, "unlocked", 0)},
                       {"solved", RV::Int(e, "solved", 0)},
                       {"solution_unlocked", solutionUnlocked == 0 ? local.solution_unlocked : solutionUnlocked},
                       {"time_spent", RV::Int(e, "time_spent", 0)},
                       {"restarts", RV::Int(e, "restarts", 0)},
                       {"solved_times", RV::Int(e, "solved_times", 0)},
                       {"p1", p1},
                       {"p2", p2},
                       {"stars", RV::Int(e, "stars", 0)}});
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    Logger::Log("Updated levelstats for " + std::to_string(levelstats.size()) + " levels\nAnd this took " +
                std::to_string(seconds) + " secs.");
}

// Needs a player, like TakeBalances. When pushing, it returns early so that the reply cannot
// overwrite the values just sent.
void LoginMerge::TakeMetaGame(const nlohmann::json& info, bool pushing) {
    PlayerData& player = *ctx_.player;
    if (pushing) {
        link_.UpdateCaveLevel(player.CavesUnlocked());
        link_.UpdateHappinessPoints(player.HappinessMeterValue());
        link_.UploadFurnitureDetails(player.Furnituredetails());
        return;
    }
    if (const auto caves = RV::Int(info, "CavesUnlocked"); caves && *caves != player.CavesUnlocked())
        player.SetCavesUnlocked(*caves);
    if (const auto happiness = RV::Int(info, "HappinessMeterValue");
        happiness && *happiness != player.HappinessMeterValue())
        player.SetHappinessMeterValue(*happiness);
    // Empty text is treated as no value, so it cannot wipe the local furniture.
    const std::string furniture = RV::Text(info, "Furnituredetails");
    if (!furniture.empty() && furniture != player.Furnituredetails()) player.SetFurnituredetails(furniture);
}
