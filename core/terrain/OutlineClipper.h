#pragma once
#include <vector>

#include "core/terrain/SandOutline.h"

// Subtracts a cutter from one sand outline: the difference with the even-odd
// fill rule, then the simplification with the positive fill rule, read back
// as solid pieces with their holes (never trusting the path order).
class OutlineClipper {
public:
    static std::vector<SandOutline> Cut(const SandOutline& cell, const IntPath& cutter);
    // The same for an outline kept as separate rings, without copying it.
    static std::vector<SandOutline> Cut(const IntPath& path, const IntPaths& holes, const IntPath& cutter);
};
