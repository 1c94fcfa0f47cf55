#pragma once
#include <string>

// How a level run ended, as one JSON line: the same for a headless run and
// the window at any frame rate, since it is taken at the physics step where
// the level was decided.
struct LevelRunResult {
    std::string result = "running"; // "won", "lost" or "running"
    int miners = 0;
    int exited = 0;
    int dead = 0;
    int coins = 0;
    long long steps = 0; // physics steps since the level was built
    double game_seconds = 0.0;

    std::string ToJson() const;
    bool operator==(const LevelRunResult&) const = default;
};
