// The event catalogue: each method's event names, parameters and destinations.
#include <cstdio>
#include <string>

#include "core/Logger.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IAnalyticsClient.h"
#include "platform/services/IAttributionClient.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

using platform::AnalyticsParameter;
using P = AnalyticsParameter;

namespace {

// The text goes out as the class parameter of the reward event, so a changed spelling splits the
// reported values. There is no default case, which lets the compiler warn when an enumerator is
// added without a name.
const char* RewardName(RewardTypeEnum type) {
    switch (type) {
    case RewardTypeEnum::None: return "None";
    case RewardTypeEnum::Coins: return "Coins";
    case RewardTypeEnum::Furniture: return "Furniture";
    case RewardTypeEnum::Solutions: return "Solutions";
    case RewardTypeEnum::HappinessPoints: return "HappinessPoints";
    case RewardTypeEnum::Stars: return "Stars";
    case RewardTypeEnum::Floors: return "Floors";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number; it is then
    // reported like None.
    return "None";
}

// Pads with leading zeros up to the width: 42 at width 5 gives 00042, while 123 at width 2 stays
// 123. The buffer leaves room for 31 characters and the terminator, so a width beyond that would
// be cut.
std::string Padded(int value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

} // namespace

// Level play.

void GJAnalyticsManager::OnLevelStarted(const LevelAnalyticsInfo& levelInfo) {
    // One start can be open at a time. LevelCompleted, LevelRestart, LevelSkipped and
    // LevelSkippedToMenu each clear the flag; a second start before that is logged and sends
    // nothing.
    if (levelStarted) {
        Logger::Log("level already started?!?");
        return;
    }
    levelStarted = true;
    const LevelContext c = Context(-1);
    Send(platform::IAnalyticsClient::EventLevelStart,
         {P::Int(platform::IAnalyticsClient::ParameterLevel, levelInfo.unique_level_number)});
    // The attempt counts from 1: no stored restarts gives 1, two restarts give 3. Without a
    // database or stats for the level, -1 is sent as it stands.
    int attempt = -1;
    if (localDB)
        if (const auto stats = localDB->GetLevelStats(c.level_id)) attempt = stats->restarts + 1;
    // The ids and balances come from Context, while the predefined start event above and the
    // attribution name below use the caller's levelInfo. Both must describe the same level for the
    // reports to agree.
    Send("level_started",
         {P::Int("level_id", c.level_id), P::Int("stage_id", c.stage_id), P::Int("level_number", c.level_number),
          P::Int("stage_number", c.stage_number), P::Int("levels_played", c.levels_played), P::Int("attempt", attempt),
          P::Int("coin_total", c.coin_total), P::Int("coin_balance", c.coin_balance),
          P::Int("solution_balance", c.solution_balance), P::Int("happiness_balance", c.happiness_balance),
          P::Int("required_happiness", requiredHappiness())});
    // Gives each level its own event name, such as stage3_level7. LevelReached builds the same
    // form for fireServiceLogEvent, so a change of format belongs in both places.
    fireAttributionEvent("stage" + std::to_string(levelInfo.stage_number) + "_level" +
                         std::to_string(levelInfo.level_number_in_stage));
    Logger::Log("Level started: " + std::to_string(levelInfo.unique_level_number) + " (stage " +
                std::to_string(levelInfo.stage_number) + ", level " + std::to_string(levelInfo.level_number_in_stage) +
                ", attempt " + std::to_string(attempt) + ")");
}

// Sends a milestone event on an exact match only, then a per-level event in every case. Level 10
// gives level_10_reached as well as its stage and level name; level 12 gives just the latter.
// Nothing is remembered, so a repeated call sends again and a milestone that was jumped over is
// not made up later.
void GJAnalyticsManager::LevelReached(int unique_level_number, int stage_number, int level_number_in_stage) {
    for (int n : {5, 10, 15, 20, 30})
        if (unique_level_number == n)
            fireServiceLogEvent("level_" + std::to_string(n) + "_reached", nullptr, nullptr, "level_reached_",
                                std::to_string(n));
    fireServiceLogEvent("stage" + std::to_string(stage_number) + "_level" + std::to_string(level_number_in_stage));
}

// First step of reporting a finished level: it stores the result and sends nothing.
// LevelCompletedWonCoins or LevelFinishedEvent may then add the coins won, and LevelCompleted
// sends the stored result.
void GJAnalyticsManager::PrepareLevelCompleted(const LevelAnalyticsInfo& levelInfo, int score, float timeSpent,
                                               bool firstSolve, int used_fastforward, int used_solution, int coins) {
    if (!levelStarted) {
        Logger::Log("LevelCompleted – but level not started?!?");
        return;
    }
    // Replaces the whole record, so fields not listed here, among them sent and coinsObtained, go
    // back to their defaults. Coins recorded before this call are therefore lost.
    pending_ = PendingLevelComplete{levelInfo, score, timeSpent, firstSolve, used_fastforward, used_solution, coins};
}

void GJAnalyticsManager::LevelCompletedWonCoins(int coins_obtained, bool used_wheel) {
    // The first amount wins: -1 marks an amount not yet recorded, so even a recorded 0 blocks a
    // later call. Once the result is sent, the record is left alone.
    if (pending_.sent || pending_.coinsObtained != -1) return;
    pending_.coinsObtained = coins_obtained;
    pending_.usedWheel = used_wheel;
}

// Sends the result stored by PrepareLevelCompleted, at most once for each prepared record. It
// needs an open level, so a call after a restart or skip does nothing.
void GJAnalyticsManager::LevelCompleted() {
    if (!levelStarted || pending_.sent) return;
    // Both flags change before anything is sent: sent blocks a second report of this record, and
    // clearing levelStarted lets the next OnLevelStarted through.
    pending_.sent = true;
    levelStarted = false;
    const PendingLevelComplete& r = pending_;
    // A replayed level does not count as a level up; only the first solve sends that event.
    if (r.firstSolve)
        Send(platform::IAnalyticsClient::EventLevelUp,
             {P::Int(platform::IAnalyticsClient::ParameterLevel, r.levelInfo.unique_level_number)});
    // The wheel's winnings are added to the balance given at preparation: 200 with 60 won reports
    // 260. Without the wheel the prepared balance of 200 is reported unchanged, and the winnings
    // appear only in coins_obtained.
    const int coins = r.usedWheel ? r.coinsBalance + r.coinsObtained : r.coinsBalance;
    // The score's parameter key itself contains the level, such as stage_2level_5, so it differs
    // from level to level. Here level_id carries the number within the stage, unlike
    // level_finished, which takes it from Context. The time goes out in whole milliseconds: 1.5
    // seconds becomes 1500.
    Send("Level_end",
         {P::Text("stage_" + std::to_string(r.levelInfo.stage_number) + "level_" +
                      std::to_string(r.levelInfo.level_number_in_stage),
                  std::to_string(r.score)),
          P::Int("level_id", r.levelInfo.level_number_in_stage), P::Int("stage_id", r.levelInfo.stage_number),
          P::Double("elapsed_time", static_cast<double>(RoundHalfEven(static_cast<double>(r.timeSpent) * 1000.0))),
          P::Text("result", "win"), P::Int("used_fastforward", r.usedFastForward),
          P::Int("used_solution", r.usedSolution), P::Int("coins", coins), P::Int("coins_obtained", r.coinsObtained),
          P::Int("used_wheel", r.usedWheel ? 1 : 0)});
    Logger::Log("log event: LevelCompleted " + Padded(r.levelInfo.unique_level_number, 5));
}

// Reports the end of a level with its outcome and stores the coins won in the pending record for
// LevelCompleted. It should follow PrepareLevelCompleted, which supplies usedSolution and would
// otherwise overwrite the coins stored here.
void GJAnalyticsManager::LevelFinishedEvent(int levelId, const std::string& levelFinishSource, bool usedWheel) {
    const LevelContext c = Context(-1);
    const int value = playerData ? playerData->collectedValue : 0;
    // With the wheel the won coins are the value and its multiple; they are also the wheel's value.
    const int won = usedWheel ? value + value * levelCompleteMultiplier : value;
    // With a collected value of 20 and a multiplier of 3, won is 20 + 60 = 80 and the wheel value
    // is 80 too. Without the wheel they are 20 and 0.
    const int wheel = usedWheel ? won : 0;
    // Written without the check that LevelCompletedWonCoins makes, so this amount replaces an
    // earlier one, and a later call to that method finds the amount already set.
    pending_.coinsObtained = won;
    pending_.usedWheel = usedWheel;
    pending_.adBoosterMultiplier = usedWheel ? levelCompleteMultiplier : 0;
    Send("level_finished",
         {P::Int("level_id", c.level_id), P::Int("stage_id", c.stage_id), P::Int("level_number", c.level_number),
          P::Int("stage_number", c.stage_number), P::Int("levels_played", c.levels_played),
          P::Int("solution_used", pending_.usedSolution), P::Text("result", levelFinishSource),
          P::Int("coin_total", c.coin_total), P::Int("coin_won", won), P::Int("fortune_wheel", wheel),
          P::Int("coin_balance", c.coin_balance), P::Int("solution_balance", c.solution_balance),
          P::Int("happiness_balance", c.happiness_balance), P::Int("required_happiness", requiredHappiness())});
    (void)levelId;
    // Only a plain win is also reported as a claimed reward here. Wheel winnings and other
    // outcomes send level_finished alone, so a caller that wants a reward event for them has to
    // send it.
    if (levelFinishSource == "win" && !usedWheel)
        OnRewardClaimedEvent(RewardVO(RewardTypeEnum::Coins, won), "Level Finished",
                             "Stage : " + std::to_string(c.stage_number) +
                                 " Level : " + std::to_string(c.level_number));
}

// Closes the open level so that the next OnLevelStarted is accepted. The time and the last
// argument are ignored, and the pending record is not touched.
void GJAnalyticsManager::LevelRestart(const LevelAnalyticsInfo& levelInfo, float, int) {
    if (!levelStarted) {
        Logger::Log("LevelRestart – but level not started?!?");
        return;
    }
    levelStarted = false;
    fireServiceLogEvent("level_restart", nullptr, nullptr, "level_restart_",
                        std::to_string(levelInfo.unique_level_number));
    Logger::Log("log event: LevelRestart");
}

// Turns the level id into the unique level number the event carries. Without a database, or for an
// id it does not know, nothing is sent.
void GJAnalyticsManager::LevelChanged(int level_id) {
    if (!localDB) return;
    if (const auto info = localDB->GetLevelAnalyticsInfo(level_id))
        fireServiceLogEvent("level_changed", nullptr, nullptr, "level_number",
                            std::to_string(info->unique_level_number));
}

void GJAnalyticsManager::LevelSkipped() {
    if (!levelStarted) {
        Logger::Log("LevelSkipped – but level not started?!?");
        return;
    }
    // Cleared before the lookup, so the next level can start even when the skipped one cannot be
    // found and no event goes out.
    levelStarted = false;
    // The level is the player's current one, so this must run before the player data moves on to
    // the next level. The lookup needs both the database and the player data.
    const auto info = localDB && playerData ? localDB->GetLevelAnalyticsInfo(playerData->level_id) : std::nullopt;
    if (!info) return;
    const std::string number = std::to_string(info->unique_level_number);
    LogCustomEvent("LevelSkipped", "levelnumber", number);
    fireServiceLogEvent("level_skipped", nullptr, nullptr, "level_skipped_", number);
}

// Closes the open level without an analytics event; only the log shows it. Without this call the
// next OnLevelStarted would be refused as a duplicate.
void GJAnalyticsManager::LevelSkippedToMenu() {
    if (!levelStarted) {
        Logger::Log("LevelSkippedToMenu – but level not started?!?");
        return;
    }
    levelStarted = false;
    Logger::Log("log event: LevelSkippedToMenu");
}

void GJAnalyticsManager::AllLevelsCompleted(int, int totalTimeSpent) {
    // The product is divided by 60, cut to a whole number and raised by one: 100 gives 170 / 60 =
    // 2.83, then 2, then 3. An input of 0 gives 1.
    const int minutes = static_cast<int>(totalTimeSpent * 1.7 / 60.0) + 1;
    LogCustomEvent("AllLevelsCompleted", "minutes_spent", minutes);
    fireServiceLogEvent("All_Levels_Completed");
    fireAttributionEvent("All_Levels_Completed");
}

// All three values go out as text. The total is read at the time of the call, so it includes the
// new stars only if they were credited before; without player data it is 0.
void GJAnalyticsManager::LevelCompletedWonStars(int levelId, int starsEarned) {
    Send("level_complete_won_stars",
         {P::Text("levelId", std::to_string(levelId)), P::Text("starsEarned", std::to_string(starsEarned)),
          P::Text("totalStars", std::to_string(playerData ? playerData->Stars() : 0))});
}

void GJAnalyticsManager::StageComplete(int stage_number) {
    // The name carries the stage with at least two digits, so stage 7 gives stage_completed_07,
    // while the parameter below carries a plain 7. Both destinations get the same name.
    const std::string name = "stage_completed_" + Padded(stage_number, 2);
    fireServiceLogEvent(name, nullptr, nullptr, "stage_completed_", std::to_string(stage_number));
    fireAttributionEvent(name);
}

void GJAnalyticsManager::FireMinerExitEvent() { fireAttributionEvent("levelcomplete"); }

// Economy.

void GJAnalyticsManager::OnRewardClaimedEvent(const RewardVO& reward, const std::string& rewardSource,
                                              const std::string& rewardSourceSpecifics) {
    const LevelContext c = Context(-1);
    // For coins, solutions and happiness points the quantity is added to the current balance: 100
    // coins and a reward of 20 report 120. The event must therefore be sent before the reward is
    // credited, or it is counted twice. The other kinds have no balance here: furniture reports 0,
    // stars and floors 1, and None keeps -1.
    int count = -1;
    switch (reward.RewardType) {
    case RewardTypeEnum::Coins: count = c.coin_balance + reward.RewardQuantity; break;
    case RewardTypeEnum::Solutions: count = c.solution_balance + reward.RewardQuantity; break;
    case RewardTypeEnum::HappinessPoints: count = c.happiness_balance + reward.RewardQuantity; break;
    case RewardTypeEnum::Furniture: count = 0; break;
    case RewardTypeEnum::Stars:
    case RewardTypeEnum::Floors: count = 1; break;
    case RewardTypeEnum::None: break;
    }
    // The delta is sent as text here but as a number in SpendEvent, so reports that join the two
    // events have to convert one of them.
    Send("reward", {P::Int("levels_played", c.levels_played), P::Int("max_stage", c.max_stage),
                    P::Int("level_id", c.level_id), P::Int("stage_id", c.stage_id),
                    P::Int("level_number", c.level_number), P::Int("stage_number", c.stage_number),
                    P::Int("coin_total", c.coin_total), P::Text("class", RewardName(reward.RewardType)),
                    P::Text("delta", std::to_string(reward.RewardQuantity)), P::Int("count", count),
                    P::Text("source", rewardSource), P::Text("source_additional", rewardSourceSpecifics)});
    Logger::Log(std::string("Reward claimed: ") + RewardName(reward.RewardType) + " x" +
                std::to_string(reward.RewardQuantity) + " from " + rewardSource);
}

// Expects the balance before the purchase and a positive quantity, since the count is their
// difference: 500 with 120 spent reports 380. Passing the balance after the purchase would
// subtract the price twice.
void GJAnalyticsManager::SpendEvent(const std::string& spendType, int spendQuantity, int walletBalance,
                                    const std::string& rewardSource, const std::string& rewardSourceSpecifics) {
    const LevelContext c = Context(-1);
    Send("spend",
         {P::Int("levels_played", c.levels_played), P::Int("max_stage", c.max_stage), P::Int("level_id", c.level_id),
          P::Int("stage_id", c.stage_id), P::Int("level_number", c.level_number),
          P::Int("stage_number", c.stage_number), P::Int("coin_total", c.coin_total), P::Text("class", spendType),
          P::Int("delta", spendQuantity), P::Int("count", walletBalance - spendQuantity),
          P::Text("source", rewardSource), P::Text("source_additional", rewardSourceSpecifics)});
    Logger::Log("Spend: " + spendType + " x" + std::to_string(spendQuantity) + " on " + rewardSource);
}

void GJAnalyticsManager::ClaimDailyReward(int dayIndex, const RewardVO& gift, const std::string& furnitureName) {
    // Gives the gift's quantity for its own kind and 0 for others. A gift of 50 coins on day index
    // 0 is sent as day 1 with coins 50, solutions 0 and id none.
    const auto quantity = [&gift](RewardTypeEnum type) { return gift.RewardType == type ? gift.RewardQuantity : 0; };
    Send("login_reward_claimed",
         {P::Text("day_id", "day " + std::to_string(dayIndex + 1)), P::Int("coins", quantity(RewardTypeEnum::Coins)),
          P::Int("solutions", quantity(RewardTypeEnum::Solutions)),
          P::Text("id", gift.RewardType == RewardTypeEnum::Furniture ? furnitureName : "none")});
}

// The coin and happiness totals are read from the player data during the call, so whether they
// include this purchase depends on when the caller reports it. Without player data both are 0.
void GJAnalyticsManager::OnFurniturePurchased(int caveId, int furnitureId, const std::string& furnitureCategory,
                                              int coinsUsed, int happinessPointsEarned) {
    Send("furniture_purchased",
         {P::Text("floor", std::to_string(caveId)), P::Text("furnitureId", std::to_string(furnitureId)),
          P::Text("upgradedCategory", furnitureCategory), P::Text("coinsUsed", std::to_string(coinsUsed)),
          P::Text("coinsTotal", std::to_string(playerData ? playerData->Coins() : 0)),
          P::Text("happinessPtsEarned", std::to_string(happinessPointsEarned)),
          P::Text("happinessPointsTotal", std::to_string(playerData ? playerData->HappinessMeterValue() : 0))});
}

void GJAnalyticsManager::OnFloorUnlocked(int floorUnlocked, int starUsed) {
    Send("on_floor_unlocked",
         {P::Text("floor", std::to_string(floorUnlocked)), P::Text("starUsed", std::to_string(starUsed)),
          P::Text("totalStars", std::to_string(playerData ? playerData->Stars() : 0))});
}

void GJAnalyticsManager::DidLogin(int levelsSolved, int coins) {
    Send(platform::IAnalyticsClient::EventLogin, {P::Int("levels_solved", levelsSolved), P::Int("coins", coins)});
}

// Both arguments are ignored; the event carries only its name.
void GJAnalyticsManager::CheckOut(const std::string&, const std::string&) {
    fireServiceLogEvent(platform::IAnalyticsClient::EventBeginCheckout);
}

// Adverts.

void GJAnalyticsManager::MonetizeAdEvent(const std::string& eventType, const std::string& adType,
                                         const std::string& failedReason, const std::string& source) {
    // Maps the caller's event type to the reported name. The match is exact, and an unknown type
    // ends in a null name, which is logged and sends nothing.
    const char* name = eventType == "adStarted"    ? "mon_ad_started"
                       : eventType == "adFinished" ? "mon_ad_completed"
                       : eventType == "adClosed"   ? "mon_ad_closed"
                                                   : nullptr;
    if (!name) {
        Logger::Log("Incorrect Paramters");
        return;
    }
    const LevelContext c = Context(0);
    Send(name,
         {P::Text("ad_type", adType), P::Int("level_id", c.level_id), P::Int("stage_id", c.stage_id),
          P::Int("level_number", c.level_number), P::Int("stage_number", c.stage_number),
          P::Int("coin_balance", c.coin_balance), P::Text("failed_reason", failedReason), P::Text("source", source)});
}

void GJAnalyticsManager::AdView() { fireServiceLogEvent("ad_view"); }
void GJAnalyticsManager::AdClick() { fireServiceLogEvent("ad_click"); }

void GJAnalyticsManager::AdLatencyEvent(double latency, const std::string& adUnitId) {
    Send("bannerLatency", {P::Double("latency", latency), P::Text("adUnitId", adUnitId)});
}

void GJAnalyticsManager::DidShowInterstitialAd() {
    LogCustomEvent("FS_Shown");
    fireServiceLogEvent("watched_interstitial_video");
    fireAttributionEvent("watched_interstitial_video");
}

// Reports a rewarded video to all three destinations and counts it in the preferences, so the
// count carries on over app starts.
void GJAnalyticsManager::DidShowRewardedVideo(const std::string& rvType) {
    LogCustomEvent("RV_Shown", "type", rvType);
    fireAttributionEvent("watched_rewarded_video");
    fireServiceLogEvent("ad_impression", nullptr, nullptr, "watched_rewarded_video", rvType);
    const int count = PrefInt("watched_rewarded_video_counter", 0) + 1;
    SetPrefInt("watched_rewarded_video_counter", count);
    // Only the first five videos get a numbered event: the third sends watched_rewarded_video_3,
    // the sixth is counted but sends none.
    if (count >= 1 && count <= 5) fireServiceLogEvent("watched_rewarded_video_" + std::to_string(count));
}

// The key is both the event name and the preference that marks it as sent. Renaming a key
// therefore lets the event go out once more on devices that had already sent it.
void GJAnalyticsManager::CheckAdsWatched(int count, const char* key) {
    const GJAdsManager& ads = GJAdsManager::Instance();
    if (PrefInt(key, 0) == 1) return;
    // The counters are compared one by one, not added: two rewarded videos and one interstitial do
    // not reach 3. The match is exact, so the check has to run after each advert or the count can
    // be passed unnoticed.
    if (ads.GetRewardedVideoWatchedCount() != count && ads.GetInterstitialWatchedCount() != count) return;
    fireServiceLogEvent(key);
    SetPrefInt(key, 1);
}

void GJAnalyticsManager::CheckFirstAdWatchedEvent() { CheckAdsWatched(1, "ads_viewed_d0_1"); }
void GJAnalyticsManager::CheckThirdAdWatchedEvent() { CheckAdsWatched(3, "ads_viewed_d0_3"); }

// Meant to run after the rewarded counter has been raised, since the checks compare its current
// value. After the install day nothing is sent.
void GJAnalyticsManager::CheckForRewardedVideoEvents() {
    if (!IsInstallDate()) return;
    CheckFirstAdWatchedEvent();
    CheckThirdAdWatchedEvent();
    // No preference guards this event, unlike the two checks above, so each call while the counter
    // stands at 1 sends it.
    if (GJAdsManager::Instance().GetRewardedVideoWatchedCount() == 1) fireServiceLogEvent("rewarded_ads_d0_1");
}

void GJAnalyticsManager::CheckForInterstitialRelatedEvents() {
    if (!IsInstallDate()) return;
    CheckFirstAdWatchedEvent();
    CheckThirdAdWatchedEvent();
    // Only the exact counts 1, 3 and 5 send an event. Nothing is stored, so the counter must move
    // on between calls to avoid a repeat.
    switch (GJAdsManager::Instance().GetInterstitialWatchedCount()) {
    case 1: fireServiceLogEvent("interstitial_ads_d0_1"); break;
    case 3: fireServiceLogEvent("interstitial_ads_d0_3"); break;
    case 5: fireServiceLogEvent("interstitial_ads_d0_5"); break;
    default: break;
    }
}

// Passes the revenue of one advert to the analytics and attribution clients, either of which may
// be absent. The currency is fixed, so info.revenue has to be in US dollars already.
void GJAnalyticsManager::AdRevenuePaid(const platform::AdInfo& info, const std::string& adType,
                                       const std::string& source) {
    // The mediation platform's name as the reports carry it.
    static constexpr const char* platformName = "mediation";
    const LevelContext c = Context(-1);
    const Parameters parameters = {P::Text("ad_platform", platformName),
                                   P::Text("ad_source", info.networkName),
                                   P::Text("ad_unit_name", info.adUnitId),
                                   P::Text("ad_format", info.format),
                                   P::Double("value", info.revenue),
                                   P::Text("currency", "USD"),
                                   P::Text("ad_Type", adType),
                                   P::Int("level_id", c.level_id),
                                   P::Int("stage_id", c.stage_id),
                                   P::Int("level_number", c.level_number),
                                   P::Int("stage_number", c.stage_number),
                                   P::Text("source", source)};
    if (clients.analytics) {
        // The same parameters go out under two names, straight to the client instead of through
        // Send. DidShowRewardedVideo also sends an ad_impression, with other parameters, so
        // counting that name alone mixes the two.
        clients.analytics->LogEvent("ad_impression", parameters);
        clients.analytics->LogEvent("custom_ad_impression", parameters);
    }
    if (clients.attribution)
        clients.attribution->ReportAdRevenue(platformName, "USD", info.revenue, info.adUnitId, info.networkName,
                                             info.placement, info.format);
}

// Install day and app life.

void GJAnalyticsManager::AppLaunchedEvent() {
    Direct("app_eng_app_launched_event");
    const LevelContext c = Context(-1);
    // Without a database the last level is reported as 0. The value is sent as text, unlike the
    // level numbers beside it.
    const int last = localDB ? localDB->GetLastPlayedLevelId() : 0;
    Send("appLaunched",
         {P::Text("last_level_id", std::to_string(last)), P::Int("levels_played", c.levels_played),
          P::Int("max_stage", c.max_stage), P::Int("level_number", c.level_number),
          P::Int("stage_number", c.stage_number), P::Int("coin_total", c.coin_total),
          P::Int("coin_balance", c.coin_balance), P::Int("solution_balance", c.solution_balance),
          P::Int("happiness_balance", c.happiness_balance), P::Int("required_happiness", requiredHappiness())});
    Logger::Log("App launched: last level " + std::to_string(last));
}

void GJAnalyticsManager::appUpdatedEvent(const std::string& oldAppVersion, const std::string& updatedAppVersion) {
    Send("app_update", {P::Text("old_version", oldAppVersion), P::Text("updated_version", updatedAppVersion)});
}

// The day is not checked here or in Returned_D3; the caller decides when the player counts as
// returned.
void GJAnalyticsManager::Returned_D1() {
    fireServiceLogEvent("returned_d1");
    fireAttributionEvent("returned_d1");
}

void GJAnalyticsManager::Returned_D3() {
    fireServiceLogEvent("returned_d3");
    fireAttributionEvent("returned_d3");
}

void GJAnalyticsManager::FireAppOpenEvent() { fireAttributionEvent("app_open"); }
void GJAnalyticsManager::AppResumedEvent() { fireServiceLogEvent("appResumed"); }

void GJAnalyticsManager::FireButtonTappedEvent(const std::string& uiButtonName) {
    // An empty name would leave just the prefix as the event name, so it is dropped.
    if (!uiButtonName.empty()) fireServiceLogEvent("button_pressed_" + uiButtonName);
}

void GJAnalyticsManager::CheckHintUsedEvent() { SendOnceOnInstallDay("hint_used_d0_1"); }
void GJAnalyticsManager::CheckLevelSkippedEvent() { SendOnceOnInstallDay("levels_skipped_d0_1"); }

// The rate is rounded to a whole number before it is sent, so 59.94 is reported as 60.
void GJAnalyticsManager::LogFPS(float fps) { LogCustomEvent("framerate", "fps", static_cast<int>(RoundHalfEven(fps))); }

void GJAnalyticsManager::Invite(const std::string&, const std::string&) { fireServiceLogEvent("invite"); }
void GJAnalyticsManager::Share(const std::string&, const std::string&) {
    fireServiceLogEvent(platform::IAnalyticsClient::EventShare);
}

// Tutorial and tasks.

void GJAnalyticsManager::OnTutorialStart() { fireServiceLogEvent("tutorialStarted"); }
// This and TutorialDone send different events: a name of the game's own here, the client's
// predefined one there. Calling one does not imply the other.
void GJAnalyticsManager::OnTutorialComplete() { fireServiceLogEvent("tutorialCompleted"); }
void GJAnalyticsManager::TutorialDone() { fireServiceLogEvent(platform::IAnalyticsClient::EventTutorialComplete); }

void GJAnalyticsManager::OnTutorialStepStarted(int currFtueLevel) {
    Send("on_ftue_started", {P::Text("current_step", GetFtueLvlAsString(currFtueLevel))});
}

void GJAnalyticsManager::OnTutorialStepEnd(int currFtueLevel) {
    Send("on_ftue_ended", {P::Text("current_step", GetFtueLvlAsString(currFtueLevel))});
}

void GJAnalyticsManager::OnTaskCompletedEvent(const std::string& task, const std::string& taskDifficulty) {
    Send("taskCompleted", {P::Text("taskName", task), P::Text("taskDifficulty", taskDifficulty)});
}

void GJAnalyticsManager::OnTaskClaimedEvent(const std::string& task, const std::string& taskDifficulty) {
    // The parameters match taskCompleted except for isClaimed, which is always 1.
    Send("taskClaimed", {P::Text("taskName", task), P::Text("taskDifficulty", taskDifficulty), P::Int("isClaimed", 1)});
}

void GJAnalyticsManager::OnTaskReplacedEvent(const std::string& previousTask, const std::string& taskType,
                                             const std::string& newTask, const std::string& taskDifficulty,
                                             int previousTaskProgress, int previousTaskTarget) {
    // The source, step and finalStep describe the task being replaced, while taskName is the new
    // one. Progress 3 of 10 on the old task is sent as the texts 3 and 10.
    Send("taskReplaced",
         {P::Text("source", previousTask), P::Text("type", taskType), P::Text("taskName", newTask),
          P::Text("taskDifficulty", taskDifficulty), P::Text("step", std::to_string(previousTaskProgress)),
          P::Text("finalStep", std::to_string(previousTaskTarget))});
}

void GJAnalyticsManager::OnTaskProgressionEvent(const std::string& task, const std::string& taskDifficulty,
                                                int currentProgress, int targetProgress, const std::string& source) {
    // The source of the progress travels under the key id, whereas taskReplaced uses the key
    // source for the old task's name.
    Send("taskProgression", {P::Text("taskName", task), P::Text("taskDifficulty", taskDifficulty),
                             P::Text("step", std::to_string(currentProgress)),
                             P::Text("finalStep", std::to_string(targetProgress)), P::Text("id", source)});
}

void GJAnalyticsManager::NoAdsIapPopupOpened() { fireServiceLogEvent("iap_prompt_opened"); }
void GJAnalyticsManager::NoAdsIapPopupClosed() { fireServiceLogEvent("iap_prompt_closed"); }
void GJAnalyticsManager::NoAdsIapPopupCta() { fireServiceLogEvent("iap_prompt_cta"); }

// Steps 0 to 14 become Step0 to Step14 and 15 becomes Last. Other numbers give an empty text,
// which the two step events still send as current_step.
std::string GJAnalyticsManager::GetFtueLvlAsString(int n) {
    if (n >= 0 && n <= 14) return "Step" + std::to_string(n);
    return n == 15 ? "Last" : "";
}
