#pragma once
#include <cstdint>
#include <vector>

// The soil grid of a level: one cell per entry, row by row from the bottom,
// cell (x, y) at index x + y * soilColumns.
class SoilGrid {
public:
    static constexpr std::int32_t Empty = 0;
    static constexpr std::int32_t Sand = 1;
    static constexpr std::int32_t Rock = 2;

    // Grid lengths a definition may hold: the old 8 x 16 grid, the normal
    // 12 x 18 grid and the 12 x 26 grid of the doll house.
    static constexpr std::size_t OldCellCount = 128;
    static constexpr std::size_t CellCount = 216;
    static constexpr std::size_t TallCellCount = 312;

    // Sand in columns 2 to 9 below highestSandRow, framed by rock.
    static std::vector<std::int32_t> DefaultGrid(int rows);
    // The old 8-column grid inside rock columns 0, 1, 10, 11; its rows 0 and 1 are dropped.
    static std::vector<std::int32_t> ConvertOldGrid(const std::vector<std::int32_t>& old);
    static bool IsSupportedLength(std::size_t cells);
};
