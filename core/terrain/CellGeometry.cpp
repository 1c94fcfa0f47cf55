/*
 * Converts between grid cells and the world. Squares are computed in hundredths of a world unit,
 * centres and lookups in world units. Sand squares, centres and lookups share a shift of two
 * columns and must change together.
 */
#include "core/terrain/CellGeometry.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "core/GameGlobals.h"

namespace {

// x0 and y0 are already in hundredths, w and h still in world units.
IntPath Square(float x0, float y0, float w, float h) {
    float x1 = x0 + w * 100.0f, y1 = y0 + h * 100.0f;
    return {TerrainPath::PointFrom(x0, y0), TerrainPath::PointFrom(x1, y0), TerrainPath::PointFrom(x1, y1),
            TerrainPath::PointFrom(x0, y1)};
}

} // namespace

float CellGeometry::CellWidth() {
    // Four columns do not count towards the 40 units: 12 columns and a multiple of 1 give 40 / 8 =
    // 5.
    return 40.0f / static_cast<float>(GameGlobals::soilColumns - 4) / static_cast<float>(GameGlobals::soilMultiple);
}

float CellGeometry::CellHeight() {
    return 80.0f / static_cast<float>(GameGlobals::soilRows - 2) / static_cast<float>(GameGlobals::soilMultiple);
}

IntPath CellGeometry::SandSquare(int vx, int vy) {
    float w = CellWidth(), h = CellHeight();
    return Square(static_cast<float>(vx - 2) * w * 100.0f, static_cast<float>(vy) * h * 100.0f, w, h);
}

IntPath CellGeometry::RockSquare(int vx, int vy) {
    float w = CellWidth(), h = CellHeight();
    return Square(static_cast<float>(vx) * w * 100.0f, static_cast<float>(vy) * h * 100.0f, w, h);
}

glm::vec2 CellGeometry::CellCentre(int vx, int vy) {
    // -1.5 is the shift of -2 plus half a cell: column 2 at width 5 has its centre at x = 2.5.
    return {(static_cast<float>(vx) - 1.5f) * CellWidth(), (static_cast<float>(vy) + 0.5f) * CellHeight()};
}

glm::ivec2 CellGeometry::CellAt(glm::vec2 world) {
    // Floor and not a plain cast: at width 5, x = -1 gives -1 + 2 = column 1, where truncation
    // would give 2.
    return {static_cast<int>(std::floor(world.x / CellWidth())) + 2,
            static_cast<int>(std::floor(world.y / CellHeight()))};
}
