/*
 * Turns typed player state into text pairs that all pass through SetMetadata, which cuts, stores
 * and forwards them. Numbers take the extra step through SetNumber, and flags become "true" or
 * "false". Setting a key again replaces its earlier value.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "store/meta/ICrashMetadata.h"

namespace platform {
class ICrashReporter;
}

// The player's state mirrored into crash-report keys: kept as the crash
// report's metadata and given to the crash reporter as custom keys.
class CrashMetadata : public ICrashMetadata {
public:
    // Counted in char units, not in displayed characters: a value of 1500 keeps its first 1024.
    static constexpr std::size_t kMaxValueLength = 1024;

    static CrashMetadata& Instance();

    // std::less<> allows a lookup by string_view without building a string first.
    std::map<std::string, std::string, std::less<>> values;
    // May be null. Values set meanwhile are kept in the map, but SetMetadata forwards just the
    // value it is given, not the earlier ones.
    platform::ICrashReporter* reporter = nullptr;

    static void ScreenViewed(std::string_view screenName) { Instance().SetMetadata("Screen", screenName); }

    // Longer values are cut to the reporter's limit.
    void SetMetadata(std::string_view key, std::string_view value);

    void SetCoins(int coins) override { SetNumber("Coins", coins); }
    void SetTotalCoins(int coins) override { SetNumber("TotalCoins", coins); }
    void SetStars(int stars) override { SetNumber("Stars", stars); }
    void CaveUnlocked(int caves) override { SetNumber("CaveUnlocked", caves); }
    void SetNoAds(bool noAds) override { SetMetadata("NoAds", noAds ? "true" : "false"); }
    void SetTutorialLevel(int level) override { SetNumber("TutorialLevel", level); }
    void SetTaskSystemUnlocked(bool unlocked) override { SetMetadata("TasksUnlocked", unlocked ? "true" : "false"); }
    void SetActiveTasks(std::string_view tasks) override { SetMetadata("ActiveTasks", tasks); }
    void SetAppVersion(std::string_view version) override { SetMetadata("AppVersion", version); }
    void LevelReached(int score) override { SetNumber("LevelReached", score); }
    void LastLevelCompleted(int levelId) override { SetNumber("LevelCompleted", levelId); }
    // Not part of the overridden interface, so it has to be called on CrashMetadata itself.
    void LastLevelStart(int levelId) { SetNumber("LevelStart", levelId); }

private:
    void SetNumber(std::string_view key, int value) { SetMetadata(key, std::to_string(value)); }
};
