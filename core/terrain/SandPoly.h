#pragma once
#include <vector>

#include "core/terrain/SandOutline.h"
#include "core/terrain/TerrainCell.h"

// A cell of diggable sand: its outline (with the holes cut into it), a flat
// face, a side wall and a chain-loop collider per ring.
class SandPoly : public TerrainCell {
public:
    using TerrainCell::TerrainCell;

    // Holes of the outline, clockwise; kept with `path` so they open.
    IntPaths holes;

    // The square of cell (vx, vy), textured as sand.
    void CreateMeshAt(int vx, int vy);
    bool CreateMesh(const IntPath& pathIn, const IntPaths& holesIn = {});
    bool UpdateMesh(const IntPath& pathIn, const IntPaths& holesIn = {});
    bool UpdateMesh(const SandOutline& outline) { return UpdateMesh(outline.path, outline.holes); }
    void CreateBevelMesh(const std::vector<std::vector<glm::vec2>>& rings);

    SandOutline outline() const { return {path, holes}; }

protected:
    void BuildAtCreation() override { CreateMeshAt(px, py); }

private:
    void UpdateCollider(const std::vector<std::vector<glm::vec2>>& rings);
};
