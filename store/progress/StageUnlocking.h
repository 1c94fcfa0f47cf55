#pragma once

struct ProgressContext;
class LevelStatsTable;
class LevelUnlocks;
class ProgressTotals;
class StageLocks;

// Opening stages: automatically for a new player, or on request.
class StageUnlocking {
public:
    StageUnlocking(ProgressContext& ctx, LevelStatsTable& stats, StageLocks& locks, LevelUnlocks& unlocks,
                   ProgressTotals& totals) :
        ctx_(ctx),
        stats_(stats), locks_(locks), unlocks_(unlocks), totals_(totals) {}

    // Unlocks the stage's first level of any state; its id, or -1 without levels.
    int UnlockStage(int stage_id);
    // Opens every main-map stage up to the one with that id.
    void UnlockStages(int id);
    void CheckUnlockStages();
    void UnlockFirstStage(int first_stage_id) { UnlockStage(first_stage_id); }

private:
    void CheckUnlockStages(int picker);

    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    StageLocks& locks_;
    LevelUnlocks& unlocks_;
    ProgressTotals& totals_;
};
