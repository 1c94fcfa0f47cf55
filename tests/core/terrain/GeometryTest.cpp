/*
 * Checks the integer geometry behind digging: cutter shapes, triangulation, clipping, rock
 * outlines and debris bounces. World units are scaled by 100 into integer points, so a 5 x 5 cell
 * measures 500 by 500 and areas are divided by 1e4 to get back to world units. The cutter paths
 * are fed to the clipper, and some clipper results are fed to the triangulator, so a change in one
 * stage can fail the tests of the next. Outer rings normally run counter-clockwise with positive
 * area and holes run clockwise with negative area, which the area helpers depend on.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GJRandom.h"
#include "core/terrain/CellGeometry.h"
#include "core/terrain/CutterShapes.h"
#include "core/terrain/DebrisBounce.h"
#include "core/terrain/OutlineClipper.h"
#include "core/terrain/RockOutline.h"
#include "core/terrain/Triangulator.h"

namespace {

// Twice the signed area of each triangle, summed; every triangle must turn
// counter-clockwise, so a wrong ear shows up as a negative one.
long long CheckTriangles(const Triangulator::Result& r) {
    long long sum = 0;
    // Comparing t + 2 with the size keeps an empty list from wrapping around, as the unsigned
    // size() - 2 would.
    for (std::size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
        const IntPoint& a = r.vertices[static_cast<std::size_t>(r.triangles[t])];
        const IntPoint& b = r.vertices[static_cast<std::size_t>(r.triangles[t + 1])];
        const IntPoint& c = r.vertices[static_cast<std::size_t>(r.triangles[t + 2])];
        // The cross product of two edges is twice the signed area, so it stays an integer: (0,0),
        // (10,0), (0,10) gives 100 for an area of 50.
        long long twice = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        EXPECT_GE(twice, 0) << "triangle " << t / 3 << " turns clockwise";
        sum += twice;
    }
    return sum;
}

// Twice the net area, to compare with CheckTriangles. Hole areas are negative, so adding them
// subtracts the holes: a 3000 x 1000 ring with one 500 x 500 hole gives 2 * (3000000 - 250000) =
// 5500000.
double OutlineArea2(const SandOutline& o) {
    double a = ClipperLib::Area(o.path);
    for (const IntPath& h : o.holes) a += ClipperLib::Area(h);
    return 2.0 * a;
}

// Keeps the points in the order given, so the caller decides the winding. The last point is joined
// to the first implicitly and must not be repeated.
IntPath Ring(std::vector<std::pair<int, int>> pts) {
    IntPath p;
    for (auto [x, y] : pts) p.emplace_back(x, y);
    return p;
}

// Works on its own copy, because ReversePath turns the path around in place.
IntPath Reversed(IntPath p) {
    ClipperLib::ReversePath(p);
    return p;
}

TEST(TerrainCutterShapes, TapIsACounterClockwiseDiscOf34Points) {
    // Start and end are the same point, which makes the shape a disc around (2000, 4000) instead
    // of a capsule.
    IntPath disc = CutterShapes::GetCutterTouchPath({20.0f, 40.0f}, {20.0f, 40.0f}, 3.1f);
    ASSERT_EQ(disc.size(), 34u);
    EXPECT_GT(ClipperLib::Area(disc), 0.0);
    for (const IntPoint& p : disc) {
        double r = std::hypot(static_cast<double>(p.X) - 2000.0, static_cast<double>(p.Y) - 4000.0);
        // Making a coordinate an integer shifts it by less than one unit, so a point lies at most
        // about 1.41 units off the circle; 1.5 allows for that.
        EXPECT_NEAR(r, 310.0, 1.5);
    }
}

TEST(TerrainCutterShapes, DragIsACapsuleCoveringBothEnds) {
    IntPath capsule = CutterShapes::GetCutterTouchPath({30.0f, 40.0f}, {10.0f, 40.0f}, 3.1f);
    ASSERT_EQ(capsule.size(), 34u);
    EXPECT_GT(ClipperLib::Area(capsule), 0.0);
    // PointInPolygon returns 0 outside, 1 inside and -1 on the edge, so "not 0" also accepts a
    // point on the edge.
    EXPECT_NE(ClipperLib::PointInPolygon(IntPoint(1000, 4000), capsule), 0);
    EXPECT_NE(ClipperLib::PointInPolygon(IntPoint(3000, 4000), capsule), 0);
    // 300 above the axis is within the radius of 310, while the next point lies 400 beyond the
    // right end and so falls outside.
    EXPECT_NE(ClipperLib::PointInPolygon(IntPoint(2000, 4300), capsule), 0);
    EXPECT_EQ(ClipperLib::PointInPolygon(IntPoint(3400, 4000), capsule), 0);
    // Area of a 20 x 6.2 box plus a disc of 3.1, in units of 100 squared.
    EXPECT_NEAR(ClipperLib::Area(capsule) / 1e4, 20.0 * 6.2 + M_PI * 3.1 * 3.1, 2.0);
}

TEST(TerrainCutterShapes, RoundedCornerHas11PointsAndBoxIsTurned) {
    for (int angle : {0, 90, 180, 270}) EXPECT_EQ(CutterShapes::GetRoundedCornerPath({5, 5}, 1.25f, angle).size(), 11u);
    // Off the quarter turns the corner can come out a point shorter, so the point count is not a
    // constant to build on.
    EXPECT_EQ(CutterShapes::GetRoundedCornerPath({5, 5}, 1.25f, 45).size(), 10u);

    IntPath box = CutterShapes::GetCutterBoxPath({10.0f, 20.0f}, {6.0f, 2.0f}, 90.0f);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_NEAR(ClipperLib::Area(box), 6.0 * 2.0 * 1e4, 1e3);
    // After the quarter turn the box spans x 900 to 1100 and y 1700 to 2300. The first point is
    // inside only because of the turn, and the second would be inside only without it.
    EXPECT_EQ(ClipperLib::PointInPolygon(IntPoint(1000, 2250), box), 1); // 6 tall after the turn
    EXPECT_EQ(ClipperLib::PointInPolygon(IntPoint(1250, 2000), box), 0);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TriangulationCase {
    std::string name;
    SandOutline outline;
};

class TerrainTriangulator : public testing::TestWithParam<TriangulationCase> {};

TEST_P(TerrainTriangulator, CoversTheOutlineExactly) {
    const SandOutline& o = GetParam().outline;
    Triangulator::Result r = Triangulator::Triangulate(o);
    // Exact comparison works because twice the area of an integer polygon is an integer that a
    // double holds exactly here. The absolute value is for the clockwise case, whose outline area
    // is negative while its triangles must still turn counter-clockwise.
    EXPECT_EQ(static_cast<double>(CheckTriangles(r)), std::abs(OutlineArea2(o)));
    EXPECT_FLOAT_EQ(r.area, static_cast<float>(o.Area()));
}

// Cell (4, 4) spans x 1000 to 1500 and y 2000 to 2500, so its centre is (12.5, 22.5) in world
// units, where several cutters aim.
SandOutline Square() { return {CellGeometry::SandSquare(4, 4), {}}; }

// Holes start at x = 200, 1100 and 2000 and are 500 wide. Three fit into the 3000 wide ring; a
// fourth would run from 2900 to 3400 and stick out.
SandOutline WithHoles(int count) {
    SandOutline o{Ring({{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}}), {}};
    for (int i = 0; i < count; ++i) {
        int x = 200 + i * 900;
        o.holes.push_back(Reversed(Ring({{x, 200}, {x + 500, 200}, {x + 500, 700}, {x, 700}})));
    }
    return o;
}

// Takes only the first piece, and gives an empty outline when the cut leaves nothing.
SandOutline CutByClipper(IntPath cutter) {
    std::vector<SandOutline> pieces = OutlineClipper::Cut(Square(), cutter);
    return pieces.empty() ? SandOutline{} : pieces[0];
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TerrainTriangulator,
    testing::Values(
        TriangulationCase{"square", Square()},
        TriangulationCase{"clockwise_input", {Reversed(CellGeometry::SandSquare(2, 2)), {}}},
        TriangulationCase{"concave_comb",
                          {Ring({{0, 0},
                                 {900, 0},
                                 {900, 900},
                                 {700, 900},
                                 {700, 200},
                                 {500, 200},
                                 {500, 900},
                                 {300, 900},
                                 {300, 200},
                                 {100, 200},
                                 {100, 900},
                                 {0, 900}}),
                           {}}},
        TriangulationCase{"one_hole", WithHoles(1)}, TriangulationCase{"three_holes", WithHoles(3)},
        TriangulationCase{"coin_hole_from_clipper",
                          CutByClipper(CutterShapes::GetCutterTouchPath({12.5f, 22.5f}, {12.5f, 22.5f}, 2.0f))},
        TriangulationCase{"hinge_hole_from_clipper",
                          CutByClipper(CutterShapes::GetCutterTouchPath({11.0f, 21.0f}, {11.0f, 21.0f}, 0.85f))},
        TriangulationCase{"bite_from_clipper",
                          CutByClipper(CutterShapes::GetCutterTouchPath({14.0f, 25.0f}, {10.0f, 20.0f}, 3.1f))}),
    [](const auto& info) { return info.param.name; });

TEST(TerrainTriangulatorEdge, FewerThanThreePointsGiveNothing) {
    // Two points enclose no area, so the result must be empty with an area of exactly zero.
    Triangulator::Result r = Triangulator::Triangulate(Ring({{0, 0}, {10, 0}}));
    EXPECT_TRUE(r.triangles.empty());
    EXPECT_EQ(r.area, 0.0f);
}

TEST(TerrainOutlineClipper, CutterInsideACellLeavesAHoleWithItsOutline) {
    // A coin hole of radius 2 fits inside one 5 x 5 cell.
    IntPath coin = CutterShapes::GetCutterTouchPath({12.5f, 22.5f}, {12.5f, 22.5f}, 2.0f);
    std::vector<SandOutline> pieces = OutlineClipper::Cut(Square(), coin);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(ClipperLib::Area(pieces[0].path), 0.0);
    ASSERT_EQ(pieces[0].holes.size(), 1u);
    EXPECT_LT(ClipperLib::Area(pieces[0].holes[0]), 0.0);
    // The area of the coin's 34-point polygon is subtracted, not that of a true circle, since the
    // hole has the polygon's edges.
    EXPECT_DOUBLE_EQ(pieces[0].Area(), 25.0 - ClipperLib::Area(coin) / 1e4);
    // The centre is within the outer ring, so Contains must look at the holes as well to reject
    // it.
    EXPECT_FALSE(pieces[0].Contains(IntPoint(1250, 2250)));
}

TEST(TerrainOutlineClipper, SplitsAndEmptiesCells) {
    // A box through the middle leaves two pieces.
    auto split = OutlineClipper::Cut(Square(), CutterShapes::GetCutterBoxPath({12.5f, 22.5f}, {1.0f, 8.0f}, 0.0f));
    ASSERT_EQ(split.size(), 2u);
    // The box removes x from 12 to 13 over the full height, which leaves two strips of 2 x 5, or
    // 20 in all.
    EXPECT_NEAR(split[0].Area() + split[1].Area(), 20.0, 1e-9);
    // A larger box takes everything.
    EXPECT_TRUE(OutlineClipper::Cut(Square(), CutterShapes::GetCutterBoxPath({12.5f, 22.5f}, {9, 9}, 0)).empty());
    // A cut into a piece that already has a hole keeps the hole.
    SandOutline holed = CutByClipper(CutterShapes::GetCutterTouchPath({12.5f, 22.5f}, {12.5f, 22.5f}, 1.0f));
    // This box takes the corner from (10, 20) to (11, 21). The hole begins at x = 11.5, so the two
    // cuts do not touch and must not merge.
    auto again = OutlineClipper::Cut(holed, CutterShapes::GetCutterBoxPath({10.5f, 20.5f}, {1, 1}, 0));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].holes.size(), 1u);
}

TEST(TerrainOutlineClipper, DropsTheSliversACutLeavesAlongItsEdge) {
    // A cut that stops short of the cell's left side by `left` hundredths.
    const SandOutline cell = Square();
    // The bounds are gathered from the points, so the test does not depend on which corner the
    // path starts with.
    ClipperLib::cInt minX = cell.path[0].X, minY = cell.path[0].Y, maxY = cell.path[0].Y;
    for (const IntPoint& p : cell.path) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // Strips 1 and 2 units wide vanish and one of 3 units stays, which pins the limit from both
    // sides.
    for (const auto [left, kept] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}}) {
        SCOPED_TRACE(left);
        // The cutter overshoots the other three sides, so the strip on the left is the only thing
        // that can remain.
        const IntPath cutter = Ring({{int(minX) + left, int(minY) - 100},
                                     {int(minX) + 2000, int(minY) - 100},
                                     {int(minX) + 2000, int(maxY) + 100},
                                     {int(minX) + left, int(maxY) + 100}});
        const std::vector<SandOutline> pieces = OutlineClipper::Cut(cell, cutter);
        EXPECT_EQ(pieces.size(), kept ? 1u : 0u);
    }
}

TEST(TerrainRockOutline, SidesNextToRockStayStraight) {
    GJRandom::SetSeed(7);
    // With 2 for all four sides nothing is jagged and the outline equals the plain cell square.
    // Both outlines carry one normal per point.
    RockOutline closed = RockOutline::Build(5, 5, 2, 2, 2, 2);
    EXPECT_EQ(closed.path, CellGeometry::SandSquare(5, 5));
    EXPECT_EQ(closed.normalList.size(), 4u);
    RockOutline free = RockOutline::Build(5, 5, 0, 1, 0, 1);
    EXPECT_EQ(free.path.size(), 20u);
    EXPECT_EQ(free.normalList.size(), 20u);
    EXPECT_GT(ClipperLib::Area(free.path), 0.0);
    // Jagged points stay within their bounds: bottom up to 0.75 below, sides 0.45 out, top 0.3 up.
    TerrainPath::Box box = TerrainPath::Bounds(free.path);
    // Cell (5, 5) spans x 1500 to 2000 and y 2500 to 3000 before the jagged offsets are added.
    EXPECT_GE(box.bottom, 2500 - 75);
    EXPECT_LE(box.right, 2000 + 45);
    EXPECT_GE(box.left, 1500 - 45);
    EXPECT_LE(box.top, 3000 + 30);
}

TEST(TerrainRockOutline, SameSeedGivesSameOutlines) {
    // Reseeds on each call, then draws four outlines from one stream, so a draw too many in an
    // early outline would also alter the later ones.
    auto build = [] {
        GJRandom::SetSeed(1046);
        std::vector<IntPath> out;
        for (int i = 0; i < 4; ++i) out.push_back(RockOutline::Build(i, 3, i % 3, 1, 0, 0).path);
        return out;
    };
    std::vector<IntPath> first = build();
    EXPECT_EQ(first, build());
    GJRandom::SetSeed(1047);
    // Same arguments as first[0] but another seed; without this check, outlines that ignored the
    // seed would pass.
    EXPECT_NE(first[0], RockOutline::Build(0, 3, 0, 1, 0, 0).path);
}

TEST(TerrainDebrisBounce, FragmentBouncesOffTheCellItHitsNotTheOrigin) {
    // Falling onto the top of a cell far from the origin: straight back up, slowed.
    glm::vec2 v = DebrisBounce::OnEnter({0.0f, -10.0f}, {32.5f, 35.0f}, {32.5f, 32.5f});
    // The direction from the cell's centre to the fragment is (0, 1). Reflection turns -10 into 10
    // and a fifth of it is kept, giving 2; a direction measured from the origin would slant and
    // add sideways speed.
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v.y, 2.0f, 1e-4f);
    // While it stays, only the part along the surface remains.
    glm::vec2 slide = DebrisBounce::OnStay({3.0f, -10.0f}, {32.5f, 35.0f}, {32.5f, 32.5f});
    EXPECT_NEAR(slide.x, 3.0f, 1e-4f);
    EXPECT_NEAR(slide.y, 0.0f, 1e-4f);
    // Two equal points have no direction, so the result must be zero rather than a division by
    // zero length.
    EXPECT_EQ(DebrisBounce::Direction({1.0f, 1.0f}, {1.0f, 1.0f}), glm::vec2(0.0f));
}

} // namespace
