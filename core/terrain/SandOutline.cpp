/*
 * Sums the signed ring areas and tests whether a point lies in the outer ring but in none of the
 * holes.
 */
#include "core/terrain/SandOutline.h"

double SandOutline::AreaOf(const IntPath& path, const IntPaths& holes) {
    double area = TerrainPath::WorldArea(path);
    for (const IntPath& hole : holes) area += TerrainPath::WorldArea(hole); // holes are negative
    return area;
}

bool SandOutline::Contains(IntPoint p) const {
    if (!TerrainPath::Contains(path, p)) return false;
    // PointInPolygon gives -1 on an edge, so a point on a hole's rim still counts as sand.
    for (const IntPath& hole : holes)
        if (ClipperLib::PointInPolygon(p, hole) == 1) return false;
    return true;
}
