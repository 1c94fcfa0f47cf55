#pragma once
#include <string>

class LevelData;

// Checks a definition read from outside (store, server, editor) before the
// build sees it. Grids of an unknown length, unknown kinds and absurd list
// sizes are rejected; out-of-range sizes and positions are clamped. Every
// finding is logged as an error.
class LevelDataValidator {
public:
    // Coin k and k + 32 would share one bit of the level statistics' mask.
    static constexpr int MaxCoins = 32;
    static constexpr int MaxObstacles = 512;
    static constexpr int MaxMiners = 64;
    // The tallest cave is 130 units high; anything far beyond is a broken text.
    static constexpr float MaxSize = 1000.0f;
    static constexpr float MaxCoordinate = 1000.0f;
    static constexpr float MaxArcDegrees = 360.0f;
    static constexpr float MaxMass = 10000.0f;
    // A water hole fills its area with drops: never wider than a cave.
    static constexpr float MaxWaterHoleSize = 60.0f;

    // False when the definition must not be used; may clamp fields in place.
    static bool Validate(LevelData& data);
    // The same, with the reason it must not be used in `fatal` instead of the
    // log (clamped fields are still logged).
    static bool Validate(LevelData& data, std::string& fatal);
};
