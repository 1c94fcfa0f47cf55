/*
 * Builds soil grids by appending cells from the bottom row up and left to right, so the append
 * order itself gives each cell its index.
 */
#include "core/SoilGrid.h"

#include "core/GameGlobals.h"

namespace {

constexpr int kOldColumns = 8;
constexpr int kFrame = 2; // rock columns on each side and rock rows at the bottom

} // namespace

std::vector<std::int32_t> SoilGrid::DefaultGrid(int rows) {
    std::vector<std::int32_t> cells;
    cells.reserve(static_cast<std::size_t>(rows * GameGlobals::soilColumns));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < GameGlobals::soilColumns; ++x) {
            // With 12 columns the right frame begins past x = 9, so x 10 and 11 are rock.
            const bool rock = y < kFrame || x < kFrame || x > GameGlobals::soilColumns - kFrame - 1 ||
                              y >= GameGlobals::highestSandRow;
            cells.push_back(rock ? Rock : Sand);
        }
    return cells;
}

std::vector<std::int32_t> SoilGrid::ConvertOldGrid(const std::vector<std::int32_t>& old) {
    std::vector<std::int32_t> cells;
    cells.reserve(CellCount);
    for (int r = 0; r < GameGlobals::soilRows; ++r) {
        if (r < kFrame) {
            cells.insert(cells.end(), GameGlobals::soilColumns, Rock);
            continue;
        }
        cells.insert(cells.end(), kFrame, Rock);
        for (int c = 0; c < kOldColumns; ++c) {
            // The row number is the same in both grids, so row 2 starts at old index 16. A
            // 128-cell grid ends after row 15; rows 16 and 17 fall past its end and become rock.
            const std::size_t index = static_cast<std::size_t>(kOldColumns * r + c);
            cells.push_back(index < old.size() ? old[index] : Rock);
        }
        cells.insert(cells.end(), kFrame, Rock);
    }
    return cells;
}

bool SoilGrid::IsSupportedLength(std::size_t cells) {
    return cells == OldCellCount || cells == CellCount || cells == TallCellCount;
}
