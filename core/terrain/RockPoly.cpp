/*
 * Builds a rock cell's face, side wall and box collider, first as a plain square and then as the
 * jagged outline. Both entry points store the cell position and normalList before CreateMesh,
 * which places the box from px and py and passes normalList on to the side wall. The face's
 * texture scale is fixed by the first build that finds size at 0 and kept by later ones.
 */
#include "core/terrain/RockPoly.h"

#include "core/terrain/CellGeometry.h"
#include "core/terrain/RockMeshBuilder.h"
#include "core/terrain/RockOutline.h"
#include "core/terrain/SandMeshBuilder.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

constexpr int kRockBevelQueue = 1950;

} // namespace

void RockPoly::CreateMeshAt(int vx, int vy) {
    front_depth = 0.0f;
    px = vx;
    py = vy;
    RockOutline square = RockOutline::Square(vx, vy);
    normalList = square.normalList;
    CreateMesh(square.path);
    SetFaceLook(look().sandTexture, nullptr, look().sandColor);
    SetBevelLook(look().sandTexture, nullptr, look().sandColor, kRockBevelQueue, {0.1f, -0.1f}, true);
}

void RockPoly::CreateRockMeshAt(int vx, int vy, int left, int right, int up, int down, int, int, int, int) {
    c_left = left;
    c_right = right;
    c_up = up;
    c_down = down;
    front_depth = -1.0f;
    px = vx;
    py = vy;
    if (mesh) mesh->name = "Mesh";
    RockOutline rock = RockOutline::Build(vx, vy, left, right, up, down);
    normalList = rock.normalList;
    CreateMesh(rock.path);
    SetFaceLook(look().rockTexture, look().rockBump, look().rockColor);
    SetBevelLook(look().rockTexture, look().rockBump, look().rockBevelColor, kRockBevelQueue, {0.1f, -0.1f}, true);
}

bool RockPoly::CreateMesh(const IntPath& pathIn) {
    path = pathIn;
    // Rock collides as the box of its cell; the jagged outline is only drawn.
    auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
    // A rebuild reuses the box it finds, so the object does not gather a second collider.
    if (!box) box = gameObject().AddComponent<engine::BoxCollider2D>();
    box->setSize({CellGeometry::CellWidth(), CellGeometry::CellHeight()});
    box->setOffset(CellGeometry::CellCentre(px, py));
    if (mesh) area = SandMeshBuilder::BuildFace(*mesh, SandOutline{path, {}}, front_depth, size, 4.0f);
    CreateBevelMesh(TerrainPath::ToWorld(path));
    return true;
}

// Leaves normalList as it was, so a path with other points needs its matching side vectors stored
// first.
bool RockPoly::UpdateMesh(const IntPath& pathIn) {
    if (mesh) mesh->Clear();
    if (bevelMesh) bevelMesh->Clear();
    return CreateMesh(pathIn);
}

void RockPoly::CreateBevelMesh(const std::vector<glm::vec2>& poly) {
    if (bevelMesh) RockMeshBuilder::BuildBevel(*bevelMesh, poly, normalList, back_depth, size);
}
