#pragma once
#include <optional>

#include "store/records/LevelStats.h"

struct ProgressContext;
class LevelStatsTable;
class StageLocks;

// Counts and sums over the player's statistics rows.
class ProgressTotals {
public:
    ProgressTotals(ProgressContext& ctx, LevelStatsTable& stats, StageLocks& locks) :
        ctx_(ctx), stats_(stats), locks_(locks) {}

    // Solved levels of the stage maps; a negative picker counts every picker.
    int GetNumberOfSolvedLevels(int picker_id);
    int GetTotalTimeSpent();
    int GetTotalLevelsAttempted();
    // True while no level of an open main-map stage has its solution unlocked.
    bool IsSolutionUsedByPlayer();

    // Rows (made when missing) by stage number and level number, from 1.
    std::optional<LevelStats> GetFirstLevelStatsOfStage(int stageNumber);
    std::optional<LevelStats> GetLastLevelStatsOfStage(int stageNumber);
    std::optional<LevelStats> GetLevelStats(int stageNumber, int levelNumber);

private:
    enum class Pick { First, Last, Numbered };
    std::optional<LevelStats> StatsOfStage(int stageNumber, Pick pick, int levelNumber);

    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    StageLocks& locks_;
};
