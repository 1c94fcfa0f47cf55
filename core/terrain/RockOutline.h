#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "core/terrain/TerrainPath.h"

// The jagged outline of a rock cell. Sides next to rock stay straight; every
// other side gets four jittered points drawn from the level's seeded stream
// in a fixed order, so a level's rock looks the same at every build.
class RockOutline {
public:
    IntPath path;
    // Per point, the side of the cell it belongs to.
    std::vector<glm::vec2> normalList;

    static RockOutline Build(int vx, int vy, int c_left, int c_right, int c_up, int c_down);
    // The creation-time square, with its four side entries.
    static RockOutline Square(int vx, int vy);
};
