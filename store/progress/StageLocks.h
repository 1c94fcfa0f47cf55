#pragma once
#include <optional>

struct ProgressContext;
class LevelStatsTable;

// Which level opens a stage, and whether the player has opened it.
class StageLocks {
public:
    StageLocks(ProgressContext& ctx, LevelStatsTable& stats) : ctx_(ctx), stats_(stats) {}

    // The listed level with the lowest non-negative sort_order.
    std::optional<int> FirstListedLevelId(int stage_id);
    // The same over levels of any state.
    std::optional<int> FirstLevelIdAnyState(int stage_id);
    bool IsStageLocked(int stage_id);

private:
    std::optional<int> FirstLevel(int stage_id, int minState);

    ProgressContext& ctx_;
    LevelStatsTable& stats_;
};
