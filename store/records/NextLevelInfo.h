/*
 * Carries a level id, its stage id and an unlock flag together; a default-constructed value holds
 * 0, 0 and false.
 */
#pragma once

// The answer of the next-level searches.
struct NextLevelInfo {
    int level_id = 0;
    int stage_id = 0;
    bool stageWillBeUnlocked = false;

    NextLevelInfo() = default;
    NextLevelInfo(int level_id, int stage_id, bool stageWillBeUnlocked) :
        level_id(level_id), stage_id(stage_id), stageWillBeUnlocked(stageWillBeUnlocked) {}
};
