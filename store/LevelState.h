#pragma once

// Life cycle of a level and, with the same numbers, of a stage.
enum class LevelState : int {
    New = 0,
    InReview = 1,
    Live = 2,
    Removed = 3,
    Ready = 4,
};
