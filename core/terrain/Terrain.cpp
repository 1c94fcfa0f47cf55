/*
 * Makes the objects of a level's soil and finds those at a grid cell or world point. The Make
 * methods go through NewCell, which parents the object here and lists it in levelObjects_, then
 * add the component and shape it. polyGrid_ is filled by MakeSand alone, so rock, markers and
 * split-off pieces are found through the object list instead.
 */
#include "core/terrain/Terrain.h"

#include "core/GameGlobals.h"
#include "core/terrain/CellGeometry.h"
#include "core/terrain/RockPoly.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/SoilCube.h"
#include "engine/Scene.h"

void Terrain::ResetGrid(int rows) {
    // A negative count becomes 0, and Index then returns -1 for any position.
    rows_ = rows < 0 ? 0 : rows;
    polyGrid_.assign(static_cast<std::size_t>(GameGlobals::soilColumns * rows_), {});
}

int Terrain::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= GameGlobals::soilColumns || y >= rows_) return -1;
    // Stored row by row: (3, 2) is at 3 + 2 * soilColumns.
    return x + y * GameGlobals::soilColumns;
}

// Null for a position off the grid as well as for a cell without recorded sand.
SandPoly* Terrain::PolyAt(int x, int y) const {
    int i = Index(x, y);
    return i < 0 ? nullptr : polyGrid_[static_cast<std::size_t>(i)].get();
}

// Drops the reference; the object itself stays in the scene and in the list.
void Terrain::ClearPolyAt(int x, int y) {
    if (int i = Index(x, y); i >= 0) polyGrid_[static_cast<std::size_t>(i)].reset();
}

engine::GameObject* Terrain::NewCell(const std::string& name, int layer, const std::string& tag) {
    engine::GameObject* object = scene().CreateObject(name, &gameObject());
    // Set before the caller adds a cell component, because TerrainCell::Awake copies the layer to
    // the side wall's object.
    object->layer = layer;
    object->tag = tag;
    levelObjects_.Add(object);
    return object;
}

SandPoly* Terrain::MakeSand(int x, int y) {
    auto* sand = NewCell("SandPoly", GameGlobals::sandLayer, "soil")->AddComponent<SandPoly>(&look);
    sand->CreateMeshAt(x, y);
    if (int i = Index(x, y); i >= 0) polyGrid_[static_cast<std::size_t>(i)] = sand;
    return sand;
}

SandPoly* Terrain::MakeSandPiece(const SandOutline& outline, const SandPoly& source) {
    auto* piece = NewCell(source.gameObject().name, GameGlobals::sandLayer, "soil")->AddComponent<SandPoly>(&look);
    // Replaces the geometry and collider of the square built at creation; textures and colours
    // stay from that square. The position is copied afterwards, since creation wrote its own.
    piece->UpdateMesh(outline);
    piece->px = source.px;
    piece->py = source.py;
    return piece;
}

RockPoly* Terrain::MakeRock(int x, int y, int left, int right, int up, int down) {
    auto* rock = NewCell("RockPoly", GameGlobals::rockLayer, "rock")->AddComponent<RockPoly>(&look);
    rock->CreateRockMeshAt(x, y, left, right, up, down);
    return rock;
}

SoilCube* Terrain::MakeSoilCube(int x, int y) {
    auto* cube = NewCell("SoilCube", GameGlobals::soilCubeLayer, "Untagged")->AddComponent<SoilCube>();
    cube->Setup(x, y);
    return cube;
}

std::vector<SandPoly*> Terrain::SandCells() const {
    std::vector<SandPoly*> out;
    for (engine::GameObject* o : levelObjects_.Objects())
        if (o->activeInHierarchy())
            if (auto* sand = o->GetComponent<SandPoly>()) out.push_back(sand);
    return out;
}

std::vector<engine::GameObject*> Terrain::HitCells(glm::vec2 world) const {
    std::vector<engine::GameObject*> hits;
    // Outlines are kept in hundredths of a world unit: 2.5 becomes 250.
    IntPoint p = TerrainPath::PointFrom(world.x * 100.0f, world.y * 100.0f);
    glm::ivec2 cell = CellGeometry::CellAt(world);
    for (engine::GameObject* o : levelObjects_.Objects()) {
        if (!o->activeInHierarchy()) continue;
        // The first matching component decides, so an object adds one hit at most; a point inside
        // a hole does not hit the sand around it.
        if (auto* sand = o->GetComponent<SandPoly>()) {
            if (sand->outline().Contains(p)) hits.push_back(o);
        } else if (auto* rock = o->GetComponent<RockPoly>()) {
            // Rock collides as the box of its cell, not its jagged outline.
            if (rock->px == cell.x && rock->py == cell.y) hits.push_back(o);
        } else if (auto* cube = o->GetComponent<SoilCube>()) {
            if (cube->px == cell.x && cube->py == cell.y) hits.push_back(o);
        }
    }
    return hits;
}
