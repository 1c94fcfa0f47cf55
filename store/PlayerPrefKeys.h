/*
 * Gathers the preference key texts as compile-time constants, so that code reading a value and
 * code writing it use the same spelling. Nothing here runs or holds state. The views point at
 * string literals and stay valid for the whole run. The texts follow several naming styles and
 * some differ from their constant's name, so a constant may be renamed freely but its text may
 * not.
 */
#pragma once
#include <string_view>

// Preference keys of the player's persistent values. Stored files rely on
// these exact texts.
struct PlayerPrefKeys {
    // Each text in this list is distinct. A new key must keep that up, because two constants with
    // the same text would overwrite each other's value.
    static constexpr std::string_view NO_ADS = "no_ads";
    static constexpr std::string_view COINS_KEY = "coins";
    static constexpr std::string_view STARS_KEY = "stars";
    static constexpr std::string_view SCORE_KEY = "score";
    static constexpr std::string_view SHOW_STATS = "ShowStats";
    static constexpr std::string_view FTUE_LEVEL = "ftue_level";
    static constexpr std::string_view LEVEL_ID_KEY = "level_id";
    static constexpr std::string_view SOLUTIONS_KEY = "solutions";
    static constexpr std::string_view CAVE_META_DELAY = "cave_meta_delay";
    // The text is singular while the constant is plural; the stored spelling is the one that
    // counts.
    static constexpr std::string_view CAVES_UNLOCKED = "caveUnlocked";
    // A different entry from LAST_APP_VERSION_KEY below: "AppVersion" and "last_app_version" are
    // two separate values.
    static constexpr std::string_view APP_VERSION_KEY = "AppVersion";
    // Separate from COINS_KEY, so writing "coins" leaves this entry unchanged.
    static constexpr std::string_view COINS_TOTAL_KEY = "CoinsTotal";
    static constexpr std::string_view DAY_THRESHOLD_KEY = "DayThreshold";
    static constexpr std::string_view ACTIVE_TASKS_DATA = "activeTasksData";
    static constexpr std::string_view LAST_LOGIN_FAILED = "LastLoginFailed";
    static constexpr std::string_view FURNITURE_DETAILS = "furnituredetails";
    static constexpr std::string_view LAST_APP_VERSION_KEY = "last_app_version";
    static constexpr std::string_view TASK_REWARDS_STATUS = "taskRewardsStatus";
    static constexpr std::string_view TASK_SYSTEM_UNLOCKED = "TaskSystemUnlocked";
    static constexpr std::string_view TASK_REWARD_COLLECTED = "taskRewardCollected";
    static constexpr std::string_view HAPPINESS_METER_VALUE = "happinessMeterValue";
    static constexpr std::string_view DAILY_REWARD_UNLOCKED = "DailyRewardUnlocked";
    static constexpr std::string_view TASK_PANEL_METER_VALUE = "taskPanelMeterValue";
    static constexpr std::string_view NEXT_STAGE_SAVED_ID_KEY = "next_stage_saved_id";
    static constexpr std::string_view DAILY_REWARDS_PROGRESS = "DailyLoginRewardProgress";
    static constexpr std::string_view LAST_LEVEL_CELL_TAPPED_ID = "LastLevelCellTappedId";
    static constexpr std::string_view RECENT_INSANE_LEVEL_ID_KEY = "recent_insane_level_id";
    // The text has no "Id" in it, although the constant does.
    static constexpr std::string_view LAST_UNLOCKED_LEVEL_ID_FOUND = "LastUnlockedLevelFound";
    static constexpr std::string_view FAST_FORWARD_LAST_USED_IN_LEVEL = "fastForwardLastUsedInLevel";
    static constexpr std::string_view DAYS_SINCE_INSTALL = "days_since_install";
    static constexpr std::string_view FIRST_DAILY_INTERSTITIAL = "first_daily_interstitial";
    static constexpr std::string_view STARS_FTUE_DISPLAYED = "StarsFtueDisplayed";
    static constexpr std::string_view TOTAL_LEVEL_ATTEMPTS = "TotalLevelAttempts";
};
