/*
 * Answers which level follows another from the tables as they stand at the call, keeping no
 * results between calls and holding only references that must outlive it.
 */
#pragma once
#include <functional>
#include <optional>

#include "store/records/LevelStats.h"
#include "store/records/NextLevelInfo.h"
#include "store/records/Stage.h"

struct ProgressContext;
class LevelStatsTable;
class ProgressTotals;
class StageLocks;

// Which level comes after a solved or skipped one.
class NextLevelSearch {
public:
    NextLevelSearch(ProgressContext& ctx, LevelStatsTable& stats, StageLocks& locks, ProgressTotals& totals) :
        ctx_(ctx), stats_(stats), locks_(locks), totals_(totals) {}

    NextLevelInfo FindNextLevelInfo(int level_id, bool unlockNextStage);
    NextLevelInfo FindNextLockedLevelInfo(int level_id, bool unlockNextStage);
    // Nothing when the level is unknown or no level follows it in its picker's order.
    std::optional<NextLevelInfo> GetNextLevelInfo(int levelId);
    std::optional<Stage> FindNextStage(const Stage& stage);
    int FindNextUnsolvedLevel(int current_level_id);
    bool IsLastLeveOfCurrentStage(int levelId);
    int GetLastUnlockedLevelId();
    int GetLastPlayedLevelId();

private:
    // Solved enters the next stage only if its first level is still unsolved; Locked skips that
    // test.
    enum class Search { Solved, Locked };
    NextLevelInfo Find(int level_id, bool unlockNextStage, Search search);
    // Wraps FindNextUnsolvedLevel, adding the stage id, or 0 if the level is not found.
    NextLevelInfo Unsolved(int level_id);
    std::optional<NextLevelInfo> NextInStage(int level_id, bool liveOnly);
    int Walk(int start, const std::function<bool(const LevelStats&)>& follow);

    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    StageLocks& locks_;
    ProgressTotals& totals_;
};
