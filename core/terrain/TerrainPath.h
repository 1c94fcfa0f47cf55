#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <polyclipping/clipper.hpp>

using IntPoint = ClipperLib::IntPoint;
using IntPath = ClipperLib::Path;
using IntPaths = ClipperLib::Paths;

// Terrain outlines are integer points of world units x 100, so that cuts are
// exact and repeatable; these helpers cross between the two.
class TerrainPath {
public:
    static constexpr float toWorld = 0.01f;

    // Truncates toward zero, as every outline point built from floats does.
    static IntPoint PointFrom(float x, float y);
    static std::vector<glm::vec2> ToWorld(const IntPath& path);
    // Signed area in square world units, counter-clockwise positive.
    static double WorldArea(const IntPath& path);
    // A sliver a cut leaves along its edge: fewer than three points stay apart
    // once points within two hundredths merge, or next to no area. Colliders
    // weld closer points than that, so nothing kept here falls apart there.
    static bool IsSliver(const IntPath& path);
    // True when p lies inside the closed path (on the edge counts as inside).
    static bool Contains(const IntPath& path, IntPoint p);

    struct Box {
        ClipperLib::cInt left = 0, bottom = 0, right = -1, top = -1;
        bool Overlaps(const Box& o) const {
            return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
        }
    };
    static Box Bounds(const IntPath& path);
};
