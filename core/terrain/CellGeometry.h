#pragma once
#include <glm/vec2.hpp>

#include "core/terrain/TerrainPath.h"

// Where the soil grid's cells lie in the world: 5 x 5 units each, columns 2
// to 9 covering x 0 to 40.
class CellGeometry {
public:
    static float CellWidth();
    static float CellHeight();
    // The sand square of cell (vx, vy), counter-clockwise from the lower left.
    static IntPath SandSquare(int vx, int vy);
    // The rock's creation-time square: the same size, without the column shift.
    static IntPath RockSquare(int vx, int vy);
    static glm::vec2 CellCentre(int vx, int vy);
    // The cell a world point falls in (may lie outside the grid).
    static glm::ivec2 CellAt(glm::vec2 world);
};
