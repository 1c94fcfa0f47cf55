/*
 * Records which grid cell a marker stands for and centres its object there.
 */
#include "core/terrain/SoilCube.h"

#include "core/terrain/CellGeometry.h"

void SoilCube::Setup(int vx, int vy) {
    px = vx;
    py = vy;
    glm::vec2 c = CellGeometry::CellCentre(vx, vy);
    transform().setPosition({c.x, c.y, 0.0f});
}
