#pragma once
#include <cstdint>
#include <vector>

#include "core/terrain/SandOutline.h"
#include "core/terrain/TerrainCell.h"
#include "engine/Object.h"

namespace engine {
class ChainLoopCollider2D;
}

// A cell of diggable sand: its outline (with the holes cut into it), a flat
// face, a side wall and a chain-loop collider per ring. Final: the cutter
// finds cells by their exact type.
class SandPoly final : public TerrainCell {
public:
    explicit SandPoly(const TerrainLook* look);
    ~SandPoly() override;

    // Changes whenever a sand cell is made or freed anywhere, so that a list
    // of which objects hold sand can tell it is out of date.
    static std::uint64_t Generation();

    // Holes of the outline, clockwise; kept with `path` so they open.
    IntPaths holes;

    // The square of cell (vx, vy), textured as sand.
    void CreateMeshAt(int vx, int vy);
    bool CreateMesh(const IntPath& pathIn, const IntPaths& holesIn = {});
    bool UpdateMesh(const IntPath& pathIn, const IntPaths& holesIn = {});
    bool UpdateMesh(const SandOutline& outline) { return UpdateMesh(outline.path, outline.holes); }
    // Takes the outline over instead of copying it.
    bool UpdateMesh(SandOutline&& outline);
    void CreateBevelMesh(const std::vector<std::vector<glm::vec2>>& rings);

    SandOutline outline() const { return {path, holes}; }

protected:
    void BuildAtCreation() override { CreateMeshAt(px, py); }

private:
    // Face, side wall and collider from the current `path` and `holes`.
    void Rebuild();
    void ClearMeshes();
    void UpdateCollider(std::vector<std::vector<glm::vec2>>&& rings);

    // Found once; looked up again only if it is destroyed.
    engine::Ref<engine::ChainLoopCollider2D> collider_;
};
