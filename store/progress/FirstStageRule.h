#pragma once
#include "core/GameGlobals.h"

struct ProgressContext;
class LevelUnlocks;

// Lets a remote experiment start new players in another first stage: the
// chosen stage names its first level and the other listed stage is hidden.
class FirstStageRule {
public:
    FirstStageRule(ProgressContext& ctx, LevelUnlocks& unlocks) : ctx_(ctx), unlocks_(unlocks) {}

    int first_stage_id = GameGlobals::first_stage_id;
    int first_level_id = GameGlobals::first_level_id;
    int hiddenStage = 0;

    void updateStageFirstLevel();

private:
    int ChosenFirstStage();
    void ReadStagePairs(int chosen);

    ProgressContext& ctx_;
    LevelUnlocks& unlocks_;
};
