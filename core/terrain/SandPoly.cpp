/*
 * Keeps a sand cell's rings and derives its face, side wall and collider from them. A change of
 * shape stores path and holes first and then goes through Rebuild, which converts the rings to
 * world units once for both side wall and collider. Shape updates leave px, py and the materials
 * alone; CreateMeshAt sets those. A file-wide counter moves on when a cell is made or destroyed.
 */
#include "core/terrain/SandPoly.h"

#include <atomic>

#include "core/terrain/CellGeometry.h"
#include "core/terrain/SandMeshBuilder.h"
#include "engine/physics/ChainLoopCollider2D.h"

namespace {

constexpr int kSandBevelQueue = 1925;

// Relaxed order keeps the count exact but does not make another thread's writes to the cells
// visible.
std::atomic<std::uint64_t> generation{0};

} // namespace

SandPoly::SandPoly(const TerrainLook* look) : TerrainCell(look) { generation.fetch_add(1, std::memory_order_relaxed); }

SandPoly::~SandPoly() { generation.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t SandPoly::Generation() { return generation.load(std::memory_order_relaxed); }

void SandPoly::CreateMeshAt(int vx, int vy) {
    front_depth = 0.0f;
    px = vx;
    py = vy;
    if (mesh) mesh->name = "Mesh";
    CreateMesh(CellGeometry::SandSquare(vx, vy));
    SetFaceLook(look().sandTexture, nullptr, look().sandColor);
    SetBevelLook(look().sandTexture, nullptr, look().sandColor, kSandBevelQueue, {0.1f, 0.1f}, false);
}

bool SandPoly::CreateMesh(const IntPath& pathIn, const IntPaths& holesIn) {
    path = pathIn;
    holes = holesIn;
    Rebuild();
    return true;
}

bool SandPoly::UpdateMesh(const IntPath& pathIn, const IntPaths& holesIn) {
    ClearMeshes();
    return CreateMesh(pathIn, holesIn);
}

// The caller must not rely on the contents of `outline` afterwards.
bool SandPoly::UpdateMesh(SandOutline&& outline) {
    ClearMeshes();
    path = std::move(outline.path);
    holes = std::move(outline.holes);
    Rebuild();
    return true;
}

void SandPoly::ClearMeshes() {
    if (mesh) mesh->Clear();
    if (bevelMesh) bevelMesh->Clear();
}

void SandPoly::Rebuild() {
    std::vector<std::vector<glm::vec2>> rings;
    rings.reserve(1 + holes.size());
    rings.push_back(TerrainPath::ToWorld(path));
    for (const IntPath& hole : holes) rings.push_back(TerrainPath::ToWorld(hole));
    // The area comes from the triangulation, so a cell whose mesh was released keeps its last
    // value.
    if (mesh) area = SandMeshBuilder::BuildFace(*mesh, path, holes, front_depth, size);
    CreateBevelMesh(rings);
    // Last, so the collider can take the rings over; it builds its shapes at
    // the next physics step in any case.
    UpdateCollider(std::move(rings));
}

void SandPoly::CreateBevelMesh(const std::vector<std::vector<glm::vec2>>& rings) {
    if (bevelMesh) SandMeshBuilder::BuildBevel(*bevelMesh, rings, front_depth, back_depth);
}

void SandPoly::UpdateCollider(std::vector<std::vector<glm::vec2>>&& rings) {
    // Null before the first build and after the collider is destroyed; then one already on the
    // object is adopted before a new one is added.
    engine::ChainLoopCollider2D* collider = collider_.get();
    if (!collider) {
        collider = gameObject().GetComponent<engine::ChainLoopCollider2D>();
        if (!collider) collider = gameObject().AddComponent<engine::ChainLoopCollider2D>();
        collider_ = collider;
    }
    collider->SetLoops(std::move(rings));
}
