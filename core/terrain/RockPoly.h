#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "core/terrain/TerrainCell.h"

// A rock cell: never cut; jagged on every side that does not border rock,
// with a box collider over its cell and a two-band side wall.
class RockPoly : public TerrainCell {
public:
    using TerrainCell::TerrainCell;

    std::vector<glm::vec2> normalList;
    int c_left = 0;
    int c_right = 0;
    int c_up = 0;
    int c_down = 0;

    // The creation-time square; the build replaces it at once.
    void CreateMeshAt(int vx, int vy);
    // The corner neighbours are accepted and do not change the shape.
    void CreateRockMeshAt(int vx, int vy, int c_left, int c_right, int c_up, int c_down, int c_up_left = 2,
                          int c_up_right = 2, int c_down_left = 2, int c_down_right = 2);
    bool CreateMesh(const IntPath& pathIn);
    bool UpdateMesh(const IntPath& pathIn);
    void CreateBevelMesh(const std::vector<glm::vec2>& poly);

protected:
    void BuildAtCreation() override { CreateMeshAt(px, py); }
};
