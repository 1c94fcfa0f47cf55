/*
 * Builds a level from a grid of cell values and gives tests the resulting sand and rock outlines.
 * Build must run first, since it seeds the random stream, fills the terrain and so makes the
 * outlines repeatable; the cutter then works on that same terrain.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/GJRandom.h"
#include "core/LevelData.h"
#include "core/terrain/DiggingEffects.h"
#include "core/terrain/LevelObjectList.h"
#include "core/terrain/RockPoly.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainBuilder.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/Engine.h"

// A soil parent with its cutter and builder in a headless engine.
class TerrainFixture {
public:
    void Build(const std::vector<std::int32_t>& grid, int seed = 1046, bool editSandMode = false) {
        GJRandom::SetSeed(static_cast<std::uint32_t>(seed));
        TerrainBuilder(*terrain, cutter).Build(grid, editSandMode, 0.5625f);
    }
    void BuildDefault() { Build(LevelData().soilItems); }

    // Only cell (x, y) is sand; everything else empty.
    static std::vector<std::int32_t> SingleSand(int x, int y) {
        // The grid is 12 columns by 18 rows, stored row by row: cell (3, 2) is at index 3 + 2 * 12
        // = 27.
        std::vector<std::int32_t> grid(216, 0);
        grid[static_cast<std::size_t>(x + y * 12)] = 1;
        return grid;
    }

    double SandArea() const {
        double total = 0.0;
        for (SandPoly* s : terrain->SandCells()) total += s->outline().Area();
        return total;
    }
    // Paths come in the order of the object list, and listed objects without a RockPoly are
    // skipped.
    std::vector<IntPath> RockPaths() const {
        std::vector<IntPath> out;
        for (engine::GameObject* o : levelObjects.Objects())
            if (auto* r = o->GetComponent<RockPoly>()) out.push_back(r->path);
        return out;
    }

    // The order of these members matters: each is initialised from those above it, and destruction
    // runs in reverse, so the engine goes last.
    engine::Engine engine;
    LevelObjectList levelObjects;
    engine::GameObject* soil = engine.scene().CreateObject("Soil");
    Terrain* terrain = soil->AddComponent<Terrain>(levelObjects);
    DiggingEffects effects;
    TerrainCutter cutter{*terrain, &effects};
};
