/*
 * Takes the values one setter at a time and returns nothing, so a caller gets no answer to act on.
 */
#pragma once
#include <string_view>

// Values attached to crash reports.
class ICrashMetadata {
public:
    virtual ~ICrashMetadata() = default;
    virtual void SetCoins(int coins) = 0;
    virtual void SetTotalCoins(int coins) = 0;
    virtual void SetStars(int stars) = 0;
    virtual void CaveUnlocked(int caves) = 0;
    virtual void SetNoAds(bool noAds) = 0;
    virtual void SetTutorialLevel(int level) = 0;
    virtual void SetTaskSystemUnlocked(bool unlocked) = 0;
    // The text arrives as a view; an implementation that keeps it must copy it.
    virtual void SetActiveTasks(std::string_view tasks) = 0;
    virtual void SetAppVersion(std::string_view version) = 0;
    virtual void LevelReached(int score) = 0;
    virtual void LastLevelCompleted(int levelId) = 0;
};
