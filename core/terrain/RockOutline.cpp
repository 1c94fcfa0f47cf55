/*
 * Builds a rock cell's outline as a ring of points, walking bottom, right, top and left, with a
 * parallel list of side vectors. A corner opens the next side and carries that side's vector; a
 * neighbour value of 2 or more leaves the side without inner points. The jitter comes from
 * GJRandom, so the number and order of draws are part of the result.
 */
#include "core/terrain/RockOutline.h"

#include "core/GJRandom.h"
#include "core/terrain/CellGeometry.h"

namespace {

constexpr glm::vec2 kBottomTop{0.0f, -1.0f};
constexpr glm::vec2 kRight{1.0f, 0.0f};
constexpr glm::vec2 kLeft{-1.0f, 0.0f};

} // namespace

RockOutline RockOutline::Build(int vx, int vy, int c_left, int c_right, int c_up, int c_down) {
    const float w = CellGeometry::CellWidth(), h = CellGeometry::CellHeight();
    const IntPath square = CellGeometry::SandSquare(vx, vy);
    const float x0 = static_cast<float>(square[0].X), y0 = static_cast<float>(square[0].Y);
    const float x1 = static_cast<float>(square[2].X), y1 = static_cast<float>(square[2].Y);
    RockOutline rock;
    auto add = [&rock](float x, float y, glm::vec2 side) {
        rock.path.push_back(TerrainPath::PointFrom(x, y));
        rock.normalList.push_back(side);
    };
    auto step = [](int i) { return static_cast<float>(i) / 5.0f; };

    add(x0, y0, kBottomTop);
    if (c_down <= 1) {
        for (int i = 1; i <= 4; ++i) {
            // Separate statements fix which draw shifts the point along the side and which pushes
            // it out; as arguments of one call their order would be unspecified.
            float r1 = GJRandom::Value(1.0f);
            float r2 = GJRandom::Value(1.0f);
            // With w = 5, i = 2 and both draws 0.5, the point lands 200 + 18.75 units right of x0
            // and 37.5 below y0.
            add(x0 + w * step(i) * 100.0f + w * 15.000001f * (r1 * 0.5f), y0 - w * 15.000001f * r2, kBottomTop);
        }
    }
    add(x1, y0, kRight);
    if (c_right <= 1) {
        for (int i = 1; i <= 4; ++i) {
            float r = GJRandom::Value(1.0f);
            add(x1 + w * 9.0f * r, y0 + h * step(i) * 100.0f, kRight);
        }
    }
    add(x1, y1, kBottomTop);
    if (c_up <= 1) {
        // Counts down because the walk now goes from right to left; counting up would make the
        // outline cross itself.
        for (int i = 4; i >= 1; --i) {
            float r = GJRandom::Value(1.0f);
            add(x0 + w * step(i) * 100.0f, y1 + w * 6.0f * r, kBottomTop);
        }
    }
    add(x0, y1, kLeft);
    if (c_left <= 1) {
        for (int i = 4; i >= 1; --i) {
            float r = GJRandom::Value(1.0f);
            add(x0 - w * 9.0f * r, y0 + h * step(i) * 100.0f, kLeft);
        }
    }
    return rock;
}

RockOutline RockOutline::Square(int vx, int vy) {
    RockOutline rock;
    rock.path = CellGeometry::RockSquare(vx, vy);
    rock.normalList = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    return rock;
}
