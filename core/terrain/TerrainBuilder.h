#pragma once
#include <cstdint>
#include <vector>

class Terrain;
class TerrainCutter;

// Turns a soil grid into cells: rock and sand for every cell, soil-cube
// markers for empty cells in grid edit mode, then the rounded corners. The
// caller seeds the level's random stream first; rock draws from it.
class TerrainBuilder {
public:
    // Below this width / height, the rock of columns 1 and 10 treats its
    // inward neighbour as rock.
    static constexpr float narrowScreenRatio = 0.47076923f;

    TerrainBuilder(Terrain& terrain, TerrainCutter& cutter) : terrain_(terrain), cutter_(cutter) {}

    void Build(std::vector<std::int32_t> soilItems, bool editSandMode, float screenRatio);

private:
    void BuildCells(const std::vector<std::int32_t>& grid, int rows, bool editSandMode, float screenRatio);
    void RoundCorners(const std::vector<std::int32_t>& grid, int rows);

    Terrain& terrain_;
    TerrainCutter& cutter_;
};
