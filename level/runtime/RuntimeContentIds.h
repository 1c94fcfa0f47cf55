#pragma once
#include "core/GameGlobals.h"

// Content ids the level runtime treats specially.
struct RuntimeContentIds {
    // The tutorial stage: its levels show the game-over tip when lost...
    static constexpr int tutorialStageId = 1;
    // ...except this one, whose lose zone is part of the lesson.
    static constexpr int tutorialLevelWithoutLoseTip = 1005;
    static constexpr int firstLevelId = GameGlobals::first_level_id;
    static constexpr int firstStageId = GameGlobals::first_stage_id;
};
