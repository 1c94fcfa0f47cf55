#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/terrain/LevelObjectList.h"
#include "core/terrain/SandOutline.h"
#include "core/terrain/TerrainLook.h"
#include "engine/Component.h"
#include "engine/Object.h"

class RockPoly;
class SandPoly;
class SoilCube;

// The soil of the current level, on the soil parent object: makes the cells
// under it, keeps `polyGrid` (the sand cell built for each grid cell) and
// lists every cell in the level's object list.
class Terrain : public engine::Component {
public:
    explicit Terrain(LevelObjectList& levelObjects) : levelObjects_(levelObjects) {}

    TerrainLook look;

    // Forgets the grid (the objects stay listed in the level's objects).
    void ResetGrid(int rows);
    int rows() const { return rows_; }
    LevelObjectList& levelObjects() const { return levelObjects_; }

    SandPoly* PolyAt(int x, int y) const;
    void ClearPolyAt(int x, int y);

    SandPoly* MakeSand(int x, int y);
    // A piece split off `source` by a cut: same name, same grid cell, not in polyGrid.
    SandPoly* MakeSandPiece(const SandOutline& outline, const SandPoly& source);
    RockPoly* MakeRock(int x, int y, int left, int right, int up, int down);
    SoilCube* MakeSoilCube(int x, int y);

    // Every active sand cell and piece, in the order they were made.
    std::vector<SandPoly*> SandCells() const;
    // The cells whose collider holds the world point: sand, soil cubes, rock.
    std::vector<engine::GameObject*> HitCells(glm::vec2 world) const;

private:
    engine::GameObject* NewCell(const std::string& name, int layer, const std::string& tag);
    int Index(int x, int y) const;

    LevelObjectList& levelObjects_;
    int rows_ = 0;
    std::vector<engine::Ref<SandPoly>> polyGrid_;
};
