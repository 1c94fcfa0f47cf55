#include "core/terrain/OutlineClipper.h"

#include "core/terrain/TerrainPath.h"

namespace {

// Moves the contours out of the tree: it is thrown away right after.
void Collect(ClipperLib::PolyNode& node, std::vector<SandOutline>& out) {
    for (ClipperLib::PolyNode* child : node.Childs) {
        if (child->IsHole()) {
            Collect(*child, out); // islands inside a hole are pieces of their own
            continue;
        }
        // Slivers along a cut's edge are dropped: nothing a collider or a face can hold.
        if (TerrainPath::IsSliver(child->Contour)) {
            Collect(*child, out);
            continue;
        }
        SandOutline piece;
        piece.path = std::move(child->Contour);
        piece.holes.reserve(child->Childs.size());
        for (ClipperLib::PolyNode* hole : child->Childs) {
            if (!TerrainPath::IsSliver(hole->Contour)) piece.holes.push_back(std::move(hole->Contour));
            Collect(*hole, out);
        }
        out.push_back(std::move(piece));
    }
}

} // namespace

std::vector<SandOutline> OutlineClipper::Cut(const SandOutline& cell, const IntPath& cutter) {
    return Cut(cell.path, cell.holes, cutter);
}

std::vector<SandOutline> OutlineClipper::Cut(const IntPath& path, const IntPaths& holes, const IntPath& cutter) {
    using namespace ClipperLib;
    Paths difference;
    {
        Clipper clipper;
        clipper.AddPath(path, ptSubject, true);
        clipper.AddPaths(holes, ptSubject, true);
        clipper.AddPath(cutter, ptClip, true);
        clipper.Execute(ctDifference, difference, pftEvenOdd, pftEvenOdd);
    }
    // The simplification is a strictly simple union; into a tree, so that
    // each hole stays with the outline around it.
    PolyTree tree;
    Clipper simplify;
    simplify.StrictlySimple(true);
    simplify.AddPaths(difference, ptSubject, true);
    simplify.Execute(ctUnion, tree, pftPositive, pftPositive);
    std::vector<SandOutline> pieces;
    Collect(tree, pieces);
    return pieces;
}
