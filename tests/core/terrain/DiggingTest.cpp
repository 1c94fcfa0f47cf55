/*
 * Tests cutting sand out of a level and editing its grid. The cutter takes world positions,
 * removes a shape from the cells it touches and returns whether anything went; the tests then
 * compare cell areas, hit tests and object lists. Cells are 5 units wide, with column c centred on
 * x = (c - 1.5) * 5 and row r on y = (r + 0.5) * 5, so (4, 6) is centred on (12.5, 32.5). A level
 * has to be built before each first cut.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/terrain/CutterShapes.h"
#include "core/terrain/GridEditor.h"
#include "core/terrain/SoilCube.h"
#include "tests/core/terrain/TerrainFixture.h"

namespace {

class TerrainDigging : public testing::Test, public TerrainFixture {};

TEST_F(TerrainDigging, TapInTheMiddleOfSandRemovesTheDisc) {
    BuildDefault();
    const double before = SandArea();
    ASSERT_TRUE(cutter.CutRoundedLine({17.5f, 32.5f}, {17.5f, 32.5f}, GameGlobals::cutRadius, true));
    // The expected area comes from the cutter's own polygon, not from pi r², so the flat sides of
    // the approximated circle cancel out; 1e4 turns squared hundredths into square units.
    IntPath disc = CutterShapes::GetCutterTouchPath({17.5f, 32.5f}, {17.5f, 32.5f}, GameGlobals::cutRadius);
    // Only the points where the disc crosses cell edges are rounded to whole units.
    EXPECT_NEAR(before - SandArea(), ClipperLib::Area(disc) / 1e4, 0.01);
    // Tapping the same place again removes nothing more.
    EXPECT_FALSE(cutter.CutRoundedLine({17.5f, 32.5f}, {17.5f, 32.5f}, GameGlobals::cutRadius, true));
}

TEST_F(TerrainDigging, DragAcrossTwoCellsCutsBoth) {
    BuildDefault();
    SandPoly* left = terrain->PolyAt(4, 6);
    SandPoly* right = terrain->PolyAt(5, 6);
    SandPoly* above = terrain->PolyAt(4, 7);
    ASSERT_TRUE(left && right && above);
    // The drag covers y from 31.5 to 33.5 while row 7 starts at 35, so the cell above has to keep
    // exactly this area.
    const float leftArea = left->area, rightArea = right->area, aboveArea = above->area;
    ASSERT_TRUE(cutter.CutRoundedLine({12.5f, 32.5f}, {17.5f, 32.5f}, 1.0f, false));
    EXPECT_LT(left->area, leftArea);
    EXPECT_LT(right->area, rightArea);
    EXPECT_EQ(above->area, aboveArea);
}

TEST_F(TerrainDigging, SplitCellKeepsItsObjectForOnePieceAndMakesOneForTheOther) {
    BuildDefault();
    SandPoly* cell = terrain->PolyAt(4, 6);
    const std::size_t objectsBefore = levelObjects.size();
    // A slot through the whole cell, top to bottom, a little into its neighbours.
    ASSERT_TRUE(cutter.CutBoxHoleAt({12.5f, 32.5f}, {1.0f, 5.2f}, 0.0f, false));
    EXPECT_EQ(terrain->PolyAt(4, 6), cell);
    EXPECT_TRUE(cell->gameObject().activeSelf());
    std::vector<SandPoly*> pieces;
    for (SandPoly* s : terrain->SandCells())
        if (s->px == 4 && s->py == 6) pieces.push_back(s);
    ASSERT_EQ(pieces.size(), 2u);
    SandPoly* other = pieces[0] == cell ? pieces[1] : pieces[0];
    EXPECT_EQ(other->gameObject().name, "SandPoly");
    EXPECT_EQ(other->size, 100.0f); // the texture does not jump at the cut
    EXPECT_TRUE(levelObjects.Contains(&other->gameObject()));
    EXPECT_GT(levelObjects.size(), objectsBefore);
    // The slot takes 1 by 5 out of the cell's 25; the extra 0.1 at each end falls on the
    // neighbours.
    EXPECT_NEAR(cell->area + other->area, 20.0f, 1e-3f);
}

TEST_F(TerrainDigging, CuttingAWholeCellAwayCountsAsSandRemoved) {
    Build(SingleSand(4, 6));
    SandPoly* cell = terrain->PolyAt(4, 6);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cutter.CutBoxHoleAt({12.5f, 32.5f}, {8.0f, 8.0f}, 0.0f, false));
    // The object is switched off and keeps its grid slot: PolyAt still returns it, while SandCells
    // leaves it out.
    EXPECT_FALSE(cell->gameObject().activeSelf());
    EXPECT_EQ(terrain->PolyAt(4, 6), cell);
    EXPECT_TRUE(terrain->SandCells().empty());
    EXPECT_FALSE(cutter.CutBoxHoleAt({12.5f, 32.5f}, {8.0f, 8.0f}, 0.0f, false));
}

TEST_F(TerrainDigging, HoleInsideACellOpensInFaceAndHitTest) {
    BuildDefault();
    // A coin hole and a hinge hole, each wholly inside one cell.
    for (auto [column, radius] : {std::pair{4, 2.0f}, std::pair{5, 0.85f}}) {
        SandPoly* cell = terrain->PolyAt(column, 6);
        glm::vec2 at((static_cast<float>(column) - 1.5f) * 5.0f, 32.5f);
        ASSERT_TRUE(cutter.CutRoundHoleAt(at, radius, false));
        EXPECT_TRUE(terrain->HitCells(at).empty());
        ASSERT_EQ(cell->holes.size(), 1u);
        std::size_t points = cell->path.size() + cell->holes[0].size();
        // A polygon with n points and h holes splits into n + 2h - 2 triangles of three indices
        // each; here h = 1.
        EXPECT_EQ(cell->mesh->triangles().size(), 3 * (points + 2 - 2));
        EXPECT_FLOAT_EQ(cell->area, static_cast<float>(cell->outline().Area()));
        // 2 r² is the square inscribed in the hole, a lower bound for its area: with radius 2 the
        // cell must fall below 17.
        EXPECT_LT(cell->area, 25.0f - 2.0f * radius * radius);
    }
}

TEST_F(TerrainDigging, SameLevelBuiltTwiceGivesIdenticalRock) {
    BuildDefault();
    std::vector<IntPath> first = RockPaths();
    ASSERT_EQ(first.size(), 216u - 96u);
    levelObjects.DestroyAll();
    BuildDefault();
    // The comparison is exact, so any randomness in the rock's shape must repeat for the same
    // level.
    EXPECT_EQ(RockPaths(), first);
}

TEST_F(TerrainDigging, SingleCellGetsFourRoundedCorners) {
    Build(SingleSand(4, 6));
    SandPoly* cell = terrain->PolyAt(4, 6);
    EXPECT_LT(cell->area, 25.0f);
    EXPECT_GE(cell->path.size(), 4u * 9u);
    // Each corner loses the same small area.
    const double cornerLoss = (25.0 - cell->outline().Area()) / 4.0;
    // A quarter-circle corner of radius r loses r² * (1 - pi / 4), about 0.215 r², so the bounds
    // allow radii of roughly 1 to 1.5.
    EXPECT_GT(cornerLoss, 0.2);
    EXPECT_LT(cornerLoss, 0.5);
}

TEST_F(TerrainDigging, AnimatedCutsThrowDebrisOnlyWithGravelOn) {
    BuildDefault();
    int bursts = 0, lastAmount = 0;
    effects.debrisBurst = [&](glm::vec2, int amount, float) {
        ++bursts;
        lastAmount = amount;
    };
    const double before = SandArea();
    cutter.CutRoundHoleAt({17.5f, 32.5f}, 1.0f, true);
    EXPECT_EQ(bursts, 1);
    // Has to be worked out before the next cut changes the area. A disc of radius 1 removes about
    // 3.1, and 0.2 of that rounds up to 1.
    EXPECT_EQ(lastAmount, static_cast<int>(std::ceil((before - SandArea()) * 0.2)));
    cutter.CutRoundHoleAt({27.5f, 32.5f}, 1.0f, false);
    EXPECT_EQ(bursts, 1);

    EditState::current.gravelOn = false;
    cutter.CutRoundHoleAt({22.5f, 42.5f}, 1.0f, true);
    // EditState::current is shared state, so it is restored here to keep later tests from running
    // without gravel.
    EditState::current = EditState{};
    EXPECT_EQ(bursts, 1);
}

TEST_F(TerrainDigging, GridEditsReplaceCellsAndTheirListEntries) {
    std::vector<std::int32_t> grid = LevelData().soilItems;
    Build(grid, 1046, true);
    GridEditor editor(*terrain, grid);
    editor.editSandMode = true;

    engine::GameObject* rock = terrain->HitCells({-7.5f, 32.5f}).at(0); // column 0
    engine::GameObject* made = editor.UpdateGridCell(rock, 0, 6, 0);
    EXPECT_FALSE(levelObjects.Contains(rock));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<SoilCube>(), nullptr);

    // The sand tool on sand clears the cell.
    editor.currentSandType = 1;
    SandPoly* sand = terrain->PolyAt(4, 6);
    editor.SandGridTapped(&sand->gameObject(), 4, 6, 0);
    // Cells lie row by row, 12 to a row, so (4, 6) is index 76. The editor writes to this very
    // vector, which is why the change shows here.
    EXPECT_EQ(grid[4 + 6 * 12], 0);
    EXPECT_EQ(terrain->PolyAt(4, 6), nullptr);
    EXPECT_FALSE(levelObjects.Contains(&sand->gameObject()));
    // The frame is always rock unless Left Alt is held.
    editor.SandGridTapped(nullptr, 1, 6, 1);
    // The tap asked for sand, 1, but column 1 belongs to the frame and gets rock, 2.
    EXPECT_EQ(grid[1 + 6 * 12], 2);
    // Outside the grid nothing happens.
    editor.SandGridTapped(nullptr, 40, 6, 1);
    EXPECT_EQ(editor.UpdateGridCell(nullptr, 4, 6, 9), nullptr);
}

// The head lies across the handle: along the object's y axis, so turned by a quarter.
struct HammerHeadCase {
    float rotation;
    glm::vec2 cleared, besideTheHead, pastItsEnd;
};

class HammerHead : public testing::TestWithParam<HammerHeadCase>, public TerrainFixture {};

TEST_P(HammerHead, CutsItsLongBoxAcrossTheHandle) {
    const HammerHeadCase& c = GetParam();
    BuildDefault();
    engine::GameObject* head = engine.scene().CreateObject("Head");
    // Four cells meet at (20, 40), so the cut is shared among them and only the summed area can be
    // compared.
    head->transform().setPosition({20.0f, 40.0f, 4.0f});
    head->transform().setEulerAngles({0.0f, 0.0f, c.rotation});
    const double before = SandArea();
    ASSERT_TRUE(cutter.SledgeHammerHeadHitsSand(*head));
    EXPECT_NEAR(before - SandArea(), 7.4 * 2.2, 0.05) << "not animated: nothing falls back as debris";
    EXPECT_TRUE(terrain->HitCells(c.cleared).empty());
    EXPECT_FALSE(terrain->HitCells(c.besideTheHead).empty());
    EXPECT_FALSE(terrain->HitCells(c.pastItsEnd).empty());
    EXPECT_FALSE(cutter.SledgeHammerHeadHitsSand(*head)) << "the same place again cuts nothing";
}

// The box is 7.4 by 2.2, reaching 3.7 along its length and 1.1 to each side. At 45 degrees (17.5,
// 42.5) lies 3.54 along the length and is cleared, (17, 43) lies 4.24 along it and stays, and
// (21.5, 41.5) is 2.12 to the side.
INSTANTIATE_TEST_SUITE_P(Turns, HammerHead,
                         testing::Values(HammerHeadCase{0.0f, {20.0f, 43.3f}, {21.5f, 40.0f}, {20.0f, 44.1f}},
                                         HammerHeadCase{90.0f, {23.3f, 40.0f}, {20.0f, 41.5f}, {24.1f, 40.0f}},
                                         HammerHeadCase{45.0f, {17.5f, 42.5f}, {21.5f, 41.5f}, {17.0f, 43.0f}}));

} // namespace
