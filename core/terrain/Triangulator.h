#pragma once
#include <vector>

#include "core/terrain/SandOutline.h"

// Ear-clipping triangulation of a simple polygon with holes. Holes are
// bridged into the outer outline first; all tests run on the integer
// points, so the result is exact and the same on every machine.
class Triangulator {
public:
    struct Result {
        // The outline's points then every hole's, in order; triangles index them.
        IntPath vertices;
        std::vector<int> triangles;
        // Signed area in square world units (holes subtracted); 0 below 3 points.
        float area = 0.0f;
    };

    static Result Triangulate(const SandOutline& outline);
    static Result Triangulate(const IntPath& path);
    // The same for an outline kept as separate rings, without copying it.
    static Result Triangulate(const IntPath& path, const IntPaths& holes);
    // Into `into`, reusing the room it already has.
    static void Triangulate(const IntPath& path, const IntPaths& holes, Result& into);
};
