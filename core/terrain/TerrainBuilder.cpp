/*
 * Checks and trims a soil grid, makes the cells, then rounds corners where filled cells meet empty
 * ones. Grid values steer it: 2 is rock, 1 is sand, 0 or less is empty, and larger values make no
 * cell and count as not filled. The terrain's grid must be reset before the cells are made, since
 * MakeSand records into it, and the cells must exist before the cutter runs.
 */
#include "core/terrain/TerrainBuilder.h"

#include <algorithm>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainCutter.h"

namespace {

constexpr int kColumns = GameGlobals::soilColumns;
constexpr float kCornerRadius = 1.25f;
constexpr float kCornerInset = 1.225f;

// The value of cell (x, y), clamped into the grid.
int CellValue(const std::vector<std::int32_t>& grid, int rows, int x, int y) {
    // An edge cell sees itself beyond the border: rock in column 0 reads its own 2 for x = -1 and
    // keeps that side straight. Needs at least one row.
    x = std::clamp(x, 0, kColumns - 1);
    y = std::clamp(y, 0, rows - 1);
    return grid[static_cast<std::size_t>(x + y * kColumns)];
}

bool Filled(int value) { return value == 1 || value == 2; }

} // namespace

void TerrainBuilder::Build(std::vector<std::int32_t> soilItems, bool editSandMode, float screenRatio) {
    const auto minimum = static_cast<std::size_t>(kColumns * GameGlobals::soilRows);
    if (soilItems.size() < minimum) {
        Logger::Warning("Soil grid of " + std::to_string(soilItems.size()) + " cells replaced by a full sand grid");
        soilItems.assign(minimum, 1);
    }
    // Integer division leaves out an incomplete last row, and the resize cuts its cells off.
    const int rows = static_cast<int>(soilItems.size()) / kColumns;
    soilItems.resize(static_cast<std::size_t>(rows * kColumns));
    terrain_.ResetGrid(rows);
    BuildCells(soilItems, rows, editSandMode, screenRatio);
    RoundCorners(soilItems, rows);
}

void TerrainBuilder::BuildCells(const std::vector<std::int32_t>& grid, int rows, bool editSandMode, float screenRatio) {
    const bool narrow = screenRatio < narrowScreenRatio;
    // Rock takes its jitter from one shared stream, so this order decides which draws a cell gets;
    // swapping the loops would reshape the rock.
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const int v = CellValue(grid, rows, x, y);
            if (v == 2) {
                int left = CellValue(grid, rows, x - 1, y);
                int right = CellValue(grid, rows, x + 1, y);
                if (narrow && x == 10) left = 2;
                if (narrow && x == 1) right = 2;
                terrain_.MakeRock(x, y, left, right, CellValue(grid, rows, x, y + 1), CellValue(grid, rows, x, y - 1));
            } else if (v == 1) {
                terrain_.MakeSand(x, y);
            } else if (v <= 0 && editSandMode) {
                terrain_.MakeSoilCube(x, y);
            }
        }
    }
}

void TerrainBuilder::RoundCorners(const std::vector<std::int32_t>& grid, int rows) {
    // The 2 x 2 window below reads row y + 1, so it stops one row early; rows past soilRows are
    // not rounded.
    const int lastRow = std::min(rows, GameGlobals::soilRows) - 2;
    auto cut = [this](float x, float y, int angle) { cutter_.CutRoundedCorner({x, y}, kCornerRadius, angle); };
    for (int x = 0; x <= kColumns - 2; ++x) {
        for (int y = 0; y <= lastRow; ++y) {
            const bool f = Filled(CellValue(grid, rows, x, y));
            const bool g = Filled(CellValue(grid, rows, x, y + 1));
            const bool h = Filled(CellValue(grid, rows, x + 1, y));
            const bool l = Filled(CellValue(grid, rows, x + 1, y + 1));
            // The point where the four cells meet: x = 3, y = 2 gives (10, 15). f lies below left
            // of it, g above left, h below right and l above right; the inset's signs move the cut
            // into the cell being rounded.
            const float X = static_cast<float>(x - 1) * 5.0f, Y = static_cast<float>(y + 1) * 5.0f;
            bool ruleC = false, ruleD = false;
            if (f && !g && !h) {
                cut(X - kCornerInset, Y - kCornerInset, 0);
                ruleC = true;
            } else if (!f && !g) {
                if (h && !l) {
                    cut(X + kCornerInset, Y - kCornerInset, 90);
                    continue;
                }
                ruleC = true;
            } else if (g) {
                ruleD = true;
            } else {
                ruleC = true;
            }
            if (ruleC) {
                // Also reached after f was cut, so f and l filled on a diagonal are both rounded.
                if (!h && l) cut(X + kCornerInset, Y + kCornerInset, 180);
                continue;
            }
            // g is rounded when it is the one filled cell of the four.
            if (ruleD && !f && !h && !l) cut(X - kCornerInset, Y + kCornerInset, 270);
        }
    }
}
