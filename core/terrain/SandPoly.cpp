#include "core/terrain/SandPoly.h"

#include "core/terrain/CellGeometry.h"
#include "core/terrain/SandMeshBuilder.h"
#include "engine/physics/ChainLoopCollider2D.h"

namespace {

constexpr int kSandBevelQueue = 1925;

} // namespace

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
    std::vector<std::vector<glm::vec2>> rings;
    rings.push_back(TerrainPath::ToWorld(path));
    for (const IntPath& hole : holes) rings.push_back(TerrainPath::ToWorld(hole));
    UpdateCollider(rings);
    if (mesh) area = SandMeshBuilder::BuildFace(*mesh, outline(), front_depth, size);
    CreateBevelMesh(rings);
    return true;
}

bool SandPoly::UpdateMesh(const IntPath& pathIn, const IntPaths& holesIn) {
    if (mesh) mesh->Clear();
    if (bevelMesh) bevelMesh->Clear();
    return CreateMesh(pathIn, holesIn);
}

void SandPoly::CreateBevelMesh(const std::vector<std::vector<glm::vec2>>& rings) {
    if (bevelMesh) SandMeshBuilder::BuildBevel(*bevelMesh, rings, front_depth, back_depth);
}

void SandPoly::UpdateCollider(const std::vector<std::vector<glm::vec2>>& rings) {
    auto* collider = gameObject().GetComponent<engine::ChainLoopCollider2D>();
    if (!collider) collider = gameObject().AddComponent<engine::ChainLoopCollider2D>();
    collider->SetLoops(rings);
}
