#include "core/terrain/OutlineClipper.h"

namespace {

void Collect(const ClipperLib::PolyNode& node, std::vector<SandOutline>& out) {
    for (const ClipperLib::PolyNode* child : node.Childs) {
        if (child->IsHole()) {
            Collect(*child, out); // islands inside a hole are pieces of their own
            continue;
        }
        SandOutline piece;
        piece.path = child->Contour;
        for (const ClipperLib::PolyNode* hole : child->Childs) {
            piece.holes.push_back(hole->Contour);
            Collect(*hole, out);
        }
        out.push_back(std::move(piece));
    }
}

} // namespace

std::vector<SandOutline> OutlineClipper::Cut(const SandOutline& cell, const IntPath& cutter) {
    using namespace ClipperLib;
    Paths difference;
    {
        Clipper clipper;
        clipper.AddPath(cell.path, ptSubject, true);
        clipper.AddPaths(cell.holes, ptSubject, true);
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
