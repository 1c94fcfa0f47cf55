#pragma once
#include <glm/vec2.hpp>

#include "core/terrain/TerrainPath.h"

// The cutter outlines in integer terrain units (world units x scale), all
// counter-clockwise. Single-precision math throughout, so every build of the
// same cut gives the same points.
class CutterShapes {
public:
    static constexpr float scale = 100.0f;

    // A capsule: half circles behind fromPos and in front of toPos, 2n points,
    // n = trunc(radius) * 3 + 8; with equal ends a full circle.
    static IntPath GetCutterTouchPath(glm::vec2 toPos, glm::vec2 fromPos, float radius);
    // A box of `size` centred on pos, turned by angle degrees.
    static IntPath GetCutterBoxPath(glm::vec2 pos, glm::vec2 size, float angle);
    // A quarter arc of ten points from angle degrees, plus the square corner
    // point for the four axis angles.
    static IntPath GetRoundedCornerPath(glm::vec2 pos, float radius, int angle);
};
