/*
 * Holds the player's settings and progress in memory and mirrors them to the preferences. Init
 * reads the fields at start, and a typical setter changes its field, saves it at once and tells
 * the crash hook where one applies. During play, EnterNewLevel clears the coin tally, CollectGold
 * fills it, and LevelCompleted credits it to the store and moves the saved level on. The hooks are
 * optional, so their pointers are tested before use.
 */
#include "store/PlayerData.h"

#include <algorithm>

#include "core/GameGlobals.h"
#include "store/PlayerPrefKeys.h"
#include "store/meta/IAnalyticsHooks.h"
#include "store/meta/ICrashMetadata.h"
#include "store/meta/IGameHooks.h"
#include "store/progress/IPlayerDataStore.h"
#include "store/records/Level.h"

using K = PlayerPrefKeys;

namespace {
constexpr int kMainMapPicker = 1;
constexpr int kInsanePicker = 2;
constexpr int kDailyPuzzleStage = -2;
// Coins of the lower stage ids (tutorial and special stages) are not credited.
constexpr int kFirstCreditedStageId = 100;
} // namespace

PlayerData::PlayerData(platform::Preferences& prefs, StoreServices services) : prefs_(prefs), services_(services) {
    Init();
}

// Runs at construction and again after a reset. It assigns the fields directly instead of using
// the setters, so loading writes nothing back and calls no hook.
void PlayerData::Init() {
    score = prefs_.GetInt(K::SCORE_KEY, 0);
    level_id = prefs_.GetInt(K::LEVEL_ID_KEY, GameGlobals::first_level_id);
    next_level_id = level_id;
    solutions_ = prefs_.GetInt(K::SOLUTIONS_KEY, GameGlobals::solutionsFromStart);
    noAds_ = ReadFlag(K::NO_ADS, false);
    coins_ = prefs_.GetInt(K::COINS_KEY, 0);
    stars_ = prefs_.GetInt(K::STARS_KEY, 0);
    ftueLevel_ = ClampFtueLevel(prefs_.GetInt(K::FTUE_LEVEL, 0));
    taskRewardCollected_ = prefs_.GetInt(K::TASK_REWARD_COLLECTED, 0);
    activeTasksData_ = prefs_.GetString(K::ACTIVE_TASKS_DATA, "");
    taskRewardsStatus_ = prefs_.GetString(K::TASK_REWARDS_STATUS, "");
    fastForwardLastUsedInLevel_ = prefs_.GetInt(K::FAST_FORWARD_LAST_USED_IN_LEVEL, 0);
    taskPanelMeterValue_ = prefs_.GetInt(K::TASK_PANEL_METER_VALUE, 0);
    taskSystemUnlocked_ = ReadNonZeroFlag(K::TASK_SYSTEM_UNLOCKED);
    dailyRewardUnlocked_ = ReadNonZeroFlag(K::DAILY_REWARD_UNLOCKED);
    lastLevelCellTappedId_ = prefs_.GetInt(K::LAST_LEVEL_CELL_TAPPED_ID, 0);
    dailyLoginRewardProgress_ = prefs_.GetString(K::DAILY_REWARDS_PROGRESS, "");
    lastLoginFailed_ = ReadFlag(K::LAST_LOGIN_FAILED, false);
    cavesUnlocked_ = prefs_.GetInt(K::CAVES_UNLOCKED, 0);
    happinessMeterValue_ = prefs_.GetInt(K::HAPPINESS_METER_VALUE, 0);
    furnituredetails_ = prefs_.GetString(K::FURNITURE_DETAILS, "");
    showStats_ = ReadFlag(K::SHOW_STATS, false);
    dayThreshold_ = prefs_.GetInt(K::DAY_THRESHOLD_KEY, 0);
    appVersion_ = prefs_.GetString(K::APP_VERSION_KEY, "");
    coinsTotal_ = prefs_.GetInt(K::COINS_TOTAL_KEY, 0);
    caveMetaDelay_ = ReadFlag(K::CAVE_META_DELAY, false);
    daysSinceInstall_ = prefs_.GetInt(K::DAYS_SINCE_INSTALL, 0);
    firstDailyInterstitial_ = ReadFlag(K::FIRST_DAILY_INTERSTITIAL, true);
    starsFtueDisplayed_ = ReadFlag(K::STARS_FTUE_DISPLAYED, false);
    totalLevelAttempts_ = prefs_.GetInt(K::TOTAL_LEVEL_ATTEMPTS, 0);
}

// Saves after each write, so a value is handed to storage before the setter goes on to its hooks.
void PlayerData::StoreInt(std::string_view key, int value) {
    prefs_.SetInt(key, value);
    prefs_.Save();
}

void PlayerData::StoreText(std::string_view key, std::string_view value) {
    prefs_.SetString(key, value);
    prefs_.Save();
}

// Only a stored 1 counts as true; the fallback matters just when the key is absent. A stored 2
// reads as false here but as true in ReadNonZeroFlag.
bool PlayerData::ReadFlag(std::string_view key, bool fallback) const {
    return prefs_.GetInt(key, fallback ? 1 : 0) == 1;
}

bool PlayerData::ReadNonZeroFlag(std::string_view key) const { return prefs_.GetInt(key, 0) != 0; }

void PlayerData::SetSolutions(int value) {
    solutions_ = value;
    StoreInt(K::SOLUTIONS_KEY, value);
}

void PlayerData::set_no_ads(bool value) {
    noAds_ = value;
    StoreFlag(K::NO_ADS, value);
    if (services_.crash) services_.crash->SetNoAds(value);
}

void PlayerData::SetCoins(int value) {
    coins_ = value;
    StoreInt(K::COINS_KEY, value);
    if (services_.crash) services_.crash->SetCoins(value);
}

void PlayerData::SetStars(int value) {
    stars_ = value;
    StoreInt(K::STARS_KEY, value);
    if (services_.crash) services_.crash->SetStars(value);
}

// Applied on loading only. With the range ending at 17, a stored 18 becomes 0, while 17 becomes
// kLastFtueStep.
int PlayerData::ClampFtueLevel(int value) {
    // Outside the stored range there is no step at all: the tutorial starts over.
    if (value < -1 || value > kFtueStepCount) return 0;
    // 16 and 17 lie past the last step: the tutorial is done.
    return std::min(value, kLastFtueStep);
}

// Keeps kFtueStepCount as given, so the field can hold it until the next Init lowers it to
// kLastFtueStep.
void PlayerData::SetFtueLevel(int value) {
    // 17 itself passes: stored files already hold it.
    ftueLevel_ = value > kFtueStepCount ? 0 : value;
    StoreInt(K::FTUE_LEVEL, ftueLevel_);
    if (services_.crash) services_.crash->SetTutorialLevel(ftueLevel_);
}

void PlayerData::SetTaskRewardCollected(int value) {
    taskRewardCollected_ = value;
    StoreInt(K::TASK_REWARD_COLLECTED, value);
}

// An empty value leaves the field and the stored text as they were, yet the crash hook still
// receives the empty text.
void PlayerData::SetActiveTasksData(std::string_view value) {
    if (!value.empty()) {
        activeTasksData_ = std::string(value);
        StoreText(K::ACTIVE_TASKS_DATA, value);
    }
    if (services_.crash) services_.crash->SetActiveTasks(value);
}

void PlayerData::SetTaskRewardsStatus(std::string_view value) {
    if (value.empty()) return;
    taskRewardsStatus_ = std::string(value);
    StoreText(K::TASK_REWARDS_STATUS, value);
}

void PlayerData::SetTaskPanelMeterValue(int value) {
    taskPanelMeterValue_ = value;
    StoreInt(K::TASK_PANEL_METER_VALUE, value);
}

void PlayerData::SetIsTaskSystemUnlocked(bool value) {
    taskSystemUnlocked_ = value;
    StoreFlag(K::TASK_SYSTEM_UNLOCKED, value);
    if (services_.crash) services_.crash->SetTaskSystemUnlocked(value);
}

void PlayerData::SetIsDailyRewardUnlocked(bool value) {
    dailyRewardUnlocked_ = value;
    StoreFlag(K::DAILY_REWARD_UNLOCKED, value);
}

void PlayerData::SetLastLevelCellTappedId(int value) {
    lastLevelCellTappedId_ = value;
    StoreInt(K::LAST_LEVEL_CELL_TAPPED_ID, value);
}

// Empty text is ignored, so this setter cannot clear progress that is already stored.
void PlayerData::SetDailyLoginRewardProgress(std::string_view value) {
    if (value.empty()) return;
    dailyLoginRewardProgress_ = std::string(value);
    StoreText(K::DAILY_REWARDS_PROGRESS, value);
}

void PlayerData::SetLastLoginFailed(bool value) {
    lastLoginFailed_ = value;
    StoreFlag(K::LAST_LOGIN_FAILED, value);
}

void PlayerData::SetCavesUnlocked(int value) {
    cavesUnlocked_ = value;
    StoreInt(K::CAVES_UNLOCKED, value);
    if (services_.crash) services_.crash->CaveUnlocked(value);
}

void PlayerData::SetHappinessMeterValue(int value) {
    happinessMeterValue_ = value;
    StoreInt(K::HAPPINESS_METER_VALUE, value);
}

// Unlike the task and reward texts, an empty value is accepted and stored. The event is raised
// last, so listeners that read the field or the preferences find the new text.
void PlayerData::SetFurnituredetails(std::string_view value) {
    furnituredetails_ = std::string(value);
    StoreText(K::FURNITURE_DETAILS, value);
    OnFurnitureJsonChanged.Raise(furnituredetails_);
}

void PlayerData::SetShowStats(bool value) {
    showStats_ = value;
    StoreFlag(K::SHOW_STATS, value);
}

void PlayerData::SetDayThreshold(int value) {
    dayThreshold_ = value;
    StoreInt(K::DAY_THRESHOLD_KEY, value);
}

// On empty input the hook gets the version already held, not the empty text.
void PlayerData::SetAppVersion(std::string_view value) {
    if (!value.empty()) {
        appVersion_ = std::string(value);
        StoreText(K::APP_VERSION_KEY, value);
    }
    if (services_.crash) services_.crash->SetAppVersion(appVersion_);
}

void PlayerData::SetCoinsTotal(int value) {
    coinsTotal_ = value;
    StoreInt(K::COINS_TOTAL_KEY, value);
    if (services_.crash) services_.crash->SetTotalCoins(value);
}

void PlayerData::SetIsCaveMetaDelay(bool value) {
    caveMetaDelay_ = value;
    StoreFlag(K::CAVE_META_DELAY, value);
}

void PlayerData::SetDaysSinceInstall(int value) {
    daysSinceInstall_ = value;
    StoreInt(K::DAYS_SINCE_INSTALL, value);
}

void PlayerData::SetDisplayFirstDailyInterstitial(bool value) {
    firstDailyInterstitial_ = value;
    StoreFlag(K::FIRST_DAILY_INTERSTITIAL, value);
}

void PlayerData::SetIsStarsFtueDisplayed(bool value) {
    starsFtueDisplayed_ = value;
    StoreFlag(K::STARS_FTUE_DISPLAYED, value);
}

void PlayerData::SetTotalLevelAttempts(int value) {
    totalLevelAttempts_ = value;
    StoreInt(K::TOTAL_LEVEL_ATTEMPTS, value);
}

void PlayerData::ReportScore() {
    StoreInt(K::SCORE_KEY, score);
    if (services_.crash) services_.crash->LevelReached(score);
}

void PlayerData::LevelSolved() {
    ++score;
    ReportScore();
}

void PlayerData::SetScore(int value) {
    score = value;
    ReportScore();
}

// A level without a statistics row counts as not unsolved. It uses store_ untested, so call it
// only when a store is set; EnterNewLevel does so because a found picker implies one.
bool PlayerData::IsUnsolvedRow(int levelId) const {
    const auto stats = store_->FindLevelStats(levelId);
    return stats && stats->solved == 0;
}

void PlayerData::EnterNewLevel(const Level& level) {
    level_id = level.id;
    const auto picker = store_ ? store_->FindStagePicker(level.stage_id) : std::nullopt;
    if (level.stage_id >= 0 && picker) {
        if (*picker == kMainMapPicker) {
            // The level to continue with changes in memory even on a replay, but the stored one
            // moves only for an unsolved level. With 40 stored, entering solved level 12 sets
            // next_level_id to 12 and leaves 40 in the preferences.
            next_level_id = level_id;
            if (IsUnsolvedRow(level_id)) {
                StoreInt(K::LEVEL_ID_KEY, next_level_id);
                if (services_.analytics) services_.analytics->LevelChanged(level_id);
            }
        } else if (*picker == kInsanePicker) {
            recent_insane_level_id = level_id;
            if (IsUnsolvedRow(level_id)) StoreInt(K::RECENT_INSANE_LEVEL_ID_KEY, level_id);
        }
    }
    if (level.stage_id == kDailyPuzzleStage) recent_daily_level_id = level_id;
    // Also covers a negative stage id, which the block above skips; the id is then kept in memory
    // only.
    if (picker == kInsanePicker) recent_insane_level_id = level_id;
    // Coin indexes are compared within one level. Without this reset, a coin whose index was taken
    // in the previous level would be refused, and the old value would be credited again.
    collectedCoins.clear();
    collectedValue = 0;
    savingFailed = false;
}

// Stage 100 is the first to count; for stage 99, with no store, or after a failed save, neither
// the saved level nor the coin balance changes.
void PlayerData::LevelCompleted(const Level& level) {
    level_id = level.id;
    if (level.stage_id >= kFirstCreditedStageId && store_ && !savingFailed) {
        const NextLevelInfo next = store_->FindNextLevelInfo(level.id, false);
        // The saved level moves on only if the next level belongs to the main map; a stage without
        // a picker compares unequal, so it leaves the position alone.
        if (store_->FindStagePicker(next.stage_id) == kMainMapPicker) {
            StoreInt(K::LEVEL_ID_KEY, next.level_id);
            next_level_id = next.level_id;
        }
        if (collectedValue > 0) store_->UpdateCoinBalance(collectedValue);
    }
    if (services_.crash) services_.crash->LastLevelCompleted(level_id);
}

// Each index counts once per level: taking index 2 worth 5 twice leaves collectedValue at 5.
// Nothing reaches the balance until LevelCompleted.
void PlayerData::CollectGold(int index, int value) {
    if (std::find(collectedCoins.begin(), collectedCoins.end(), index) != collectedCoins.end()) return;
    collectedValue += value;
    collectedCoins.push_back(index);
}

void PlayerData::SetFastForwardLastUsedToCurrentLevel() {
    fastForwardLastUsedInLevel_ = level_id;
    StoreInt(K::FAST_FORWARD_LAST_USED_IN_LEVEL, level_id);
}

// Changes the current level in memory only, and ignores zero and negative ids.
void PlayerData::SetLastUnlockedLevelId(int levelId) {
    if (levelId > 0) level_id = levelId;
}

void PlayerData::DidPurchaseNoAds(bool) {
    set_no_ads(true);
    if (services_.game) services_.game->HideBannerAd();
}

// Init must follow the deletion; otherwise the fields would keep the old values, and later calls
// such as LevelSolved would write them back.
void PlayerData::ResetScoreAndClearPrefs() {
    prefs_.DeleteAll();
    prefs_.Save();
    Init();
}
