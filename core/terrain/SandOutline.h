#pragma once
#include "core/terrain/TerrainPath.h"

// One solid piece of sand: a counter-clockwise outer outline and the
// clockwise holes inside it. A cutter lying wholly inside a cell leaves a
// hole; keeping it with its outer outline is what lets the hole open.
class SandOutline {
public:
    IntPath path;
    IntPaths holes;

    // Square world units: the outer area less the holes.
    double Area() const { return AreaOf(path, holes); }
    // The same for an outline kept as separate rings, without copying it.
    static double AreaOf(const IntPath& path, const IntPaths& holes);
    bool Empty() const { return path.size() < 3; }
    bool Contains(IntPoint p) const;
    bool operator==(const SandOutline& o) const { return path == o.path && holes == o.holes; }
};
