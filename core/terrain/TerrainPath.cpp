/*
 * Converts floats to Clipper's integer points and those points back to world units, and measures a
 * path's size and reach. The helpers keep no state and leave the path they are given unchanged.
 * TerrainCutter uses the bounds to skip cells that a cut cannot reach.
 */
#include "core/terrain/TerrainPath.h"

#include <algorithm>
#include <cmath>

namespace {
// Within Clipper's fast range and far beyond any cave; checked before the
// conversion, which is undefined for values out of range (and NaN).
constexpr float kMaxUnits = 1.0e9f;

ClipperLib::cInt Units(float v) {
    if (!(v == v)) return 0;
    return static_cast<ClipperLib::cInt>(std::clamp(v, -kMaxUnits, kMaxUnits));
}
} // namespace

IntPoint TerrainPath::PointFrom(float x, float y) { return IntPoint(Units(x), Units(y)); }

bool TerrainPath::IsSliver(const IntPath& path) {
    // A squared distance: points (2, 0) apart give 4 and merge, points (2, 1) apart give 5 and
    // stay.
    constexpr ClipperLib::cInt kWeldSquared = 4;
    const auto near = [](const IntPoint& a, const IntPoint& b) {
        const ClipperLib::cInt dx = a.X - b.X, dy = a.Y - b.Y;
        return dx * dx + dy * dy <= kWeldSquared;
    };
    IntPath welded;
    welded.reserve(path.size());
    // Each point is compared with the last one kept, so x = 0, 1, 2, 3 in a row keeps 0 and 3.
    for (const IntPoint& p : path)
        if (welded.empty() || !near(welded.back(), p)) welded.push_back(p);
    while (welded.size() > 1 && near(welded.front(), welded.back())) welded.pop_back();
    return welded.size() < 3 || std::abs(ClipperLib::Area(welded)) < 2.0;
}

std::vector<glm::vec2> TerrainPath::ToWorld(const IntPath& path) {
    std::vector<glm::vec2> out;
    out.reserve(path.size());
    for (const IntPoint& p : path)
        out.emplace_back(static_cast<float>(p.X) * toWorld, static_cast<float>(p.Y) * toWorld);
    return out;
}

double TerrainPath::WorldArea(const IntPath& path) {
    // Integer units squared are exact in a double at terrain sizes.
    return path.size() < 3 ? 0.0 : ClipperLib::Area(path) / 10000.0;
}

bool TerrainPath::Contains(const IntPath& path, IntPoint p) {
    return path.size() >= 3 && ClipperLib::PointInPolygon(p, path) != 0;
}

TerrainPath::Box TerrainPath::Bounds(const IntPath& path) {
    Box box;
    if (path.empty()) return box;
    // Starting from the first point keeps the box from being stretched to the origin.
    box.left = box.right = path[0].X;
    box.bottom = box.top = path[0].Y;
    for (const IntPoint& p : path) {
        box.left = std::min(box.left, p.X);
        box.right = std::max(box.right, p.X);
        box.bottom = std::min(box.bottom, p.Y);
        box.top = std::max(box.top, p.Y);
    }
    return box;
}
