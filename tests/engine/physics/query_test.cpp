/*
 * Tests the questions that can be put to the physics world: rays, circle casts and overlaps, with
 * their masks, ordering and error handling. Many tests share a row of four shapes along the x
 * axis, so the expected distances can be worked out by hand. Others build grids of cells or parent
 * chains and check that queries follow when shapes are edited, moved, reparented or destroyed.
 * Some queries run straight after a change and others after one step; that difference is part of
 * what is tested, so added or removed steps can make a test meaningless.
 */
#include "tests/engine/physics/testbed.h"

#include <cmath>
#include <limits>

#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/TestSupport.h"

namespace physicstest {
namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::RaycastHit2D;

class PhysicsQuery : public PhysicsTestbed {
public:
    // Along the x axis: a wall at 3, a trigger at 6, a ball at 9, a terrain cell at 12.
    void Row() {
        StaticBox("Wall", {3.0f, 0.0f}, {1.0f, 4.0f});
        StaticBox("Zone", {6.0f, 0.0f}, {1.0f, 4.0f}, true);
        GameObject* ball = scene.CreateObject("Stone");
        ball->transform().setLocalPosition({9.0f, 0.0f, 0.0f});
        ball->AddComponent<engine::CircleCollider2D>()->setRadius(0.5f);
        Terrain("SandPoly", {{{11.5f, -2.0f}, {12.5f, -2.0f}, {12.5f, 2.0f}, {11.5f, 2.0f}}});
    }
};

// Keeps the order of the hits, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.name());
    return out;
}

TEST_F(PhysicsQuery, CastsReportAllHitsSortedByDistanceIncludingTriggers) {
    Row();
    const std::vector<std::string> expected{"Wall", "Zone", "Stone", "SandPoly"};
    const auto circles = physics.CircleCastAll({0.0f, 0.0f}, 0.5f, {5.0f, 0.0f}); // direction not normalised
    EXPECT_EQ(Names(circles), expected);
    ASSERT_EQ(circles.size(), 4u);
    // The circle stops when its front edge touches: 2.5 - 0.5 = 2. The same sum gives 5, 8 and 11
    // for the others. The direction has length 5, so a missing normalisation would show up here.
    EXPECT_NEAR(circles[0].distance, 2.0f, 0.02f);
    EXPECT_NEAR(circles[1].distance, 5.0f, 0.02f);
    EXPECT_NEAR(circles[2].distance, 8.0f, 0.02f);
    EXPECT_NEAR(circles[3].distance, 11.0f, 0.02f);
    EXPECT_NEAR(circles[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(circles[0].point.x, 2.5f, 0.02f);
    // The centroid is the circle's centre at the moment of touch, one radius short of the contact
    // point at 2.5.
    EXPECT_NEAR(circles[0].centroid.x, 2.0f, 0.02f);

    const auto rays = physics.RaycastAll({0.0f, 0.25f}, {1.0f, 0.0f});
    EXPECT_EQ(Names(rays), expected);
    // A limit of 6 keeps the hits at 2 and 5 and drops the one at 8.
    EXPECT_EQ(physics.CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 6.0f).size(), 2u) << "bounded";
    const RaycastHit2D first = physics.CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.name(), "Wall");
    EXPECT_EQ(first.rigidbody, nullptr);
}

// A body that is not simulated keeps its fixtures but has no broad-phase
// proxies; an unbounded cast must size itself without reading their bounds.
TEST_F(PhysicsQuery, UnboundedCastSkipsBodiesThatAreNotSimulated) {
    Row();
    engine::Rigidbody2D* off = Ball("Off", {20.0f, 0.0f});
    // Lets the ball enter the world as a simulated body first, so that switching it off really
    // takes something away.
    Step();
    off->setSimulated(false);
    const RaycastHit2D hit = physics.CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.name(), "Wall");
    const auto all = physics.CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f});
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Wall", "Zone", "Stone", "SandPoly"}));
}

TEST_F(PhysicsQuery, MaskAndIgnoredBodyLeaveCollidersOut) {
    Row();
    scene.FindByName("Wall")->layer = 5;
    // The inverted mask means every layer but 5. The change of layer above needs no step to be
    // seen.
    const auto hits = physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, ~LayerMask::FromLayer(5));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Zone", "Stone", "SandPoly"}));

    engine::Rigidbody2D* miner = Ball("Miner", {0.0f, 0.0f}, 0.4f);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}, LayerMask::All(), miner), nullptr);
    // The cast starts inside Miner, which would otherwise be the first hit at distance zero.
    // Ignoring the body lets it pass through to the wall.
    EXPECT_EQ(physics.CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 100.0f, LayerMask::All(), miner).name(), "Wall");
    ASSERT_NE(physics.OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f})->name(), "Miner");
}

struct StartInsideCase {
    const char* shape;
    glm::vec2 origin;
};

// Runs one test body per shape, since box, trigger, circle, terrain outline and polygon can each
// treat a start point inside them differently.
class PhysicsStartInside : public PhysicsQuery, public ::testing::WithParamInterface<StartInsideCase> {};

TEST_P(PhysicsStartInside, CastStartingInsideReportsItAtDistanceZero) {
    Row();
    GameObject* poly = scene.CreateObject("Poly");
    // Placed beyond the shared row, so that its start point lies in no other shape.
    poly->AddComponent<engine::PolygonCollider2D>()->setPoints({{20, -1}, {22, -1}, {22, 1}, {20, 1}});
    const glm::vec2 origin = GetParam().origin;
    const RaycastHit2D ray = physics.Raycast(origin, {1.0f, 0.0f});
    const RaycastHit2D circle = physics.CircleCast(origin, 0.2f, {0.0f, 1.0f});
    for (const RaycastHit2D& hit : {ray, circle}) {
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.name(), GetParam().shape);
        EXPECT_EQ(hit.distance, 0.0f);
        // With no surface reached, the start point itself is the reported point, for the ray and
        // for the circle alike.
        EXPECT_EQ(hit.point, origin);
    }
    const auto all = physics.CircleCastAll(origin, 0.1f, {1.0f, 0.0f});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().name(), GetParam().shape);
    EXPECT_EQ(all.front().distance, 0.0f);
    // The cast also meets the shape's far edge on its way out, but the shape may appear just once
    // in the results.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [&](const RaycastHit2D& h) { return h.name() == GetParam().shape; }), 1);
}

// The last argument names each case after its shape. Test names must be unique and made of
// letters, digits or underscores, so a new shape name has to follow that.
INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsStartInside,
                         ::testing::Values(StartInsideCase{"Wall", {3.0f, 0.5f}}, StartInsideCase{"Zone", {6.0f, 0.0f}},
                                           StartInsideCase{"Stone", {9.1f, 0.1f}},
                                           StartInsideCase{"SandPoly", {12.0f, 0.0f}},
                                           StartInsideCase{"Poly", {21.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.shape); });

TEST_F(PhysicsQuery, OverlapsCountTheInsideOfHollowOutlinesButNotTheirHoles) {
    // A cell of sand with a square hole in the middle.
    Terrain("SandPoly", {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}});
    struct Probe {
        glm::vec2 at;
        bool sand;
    };
    // The sand is a ring between 2 and 5 units from the centre. At (3.5, 0) the nearest edge is
    // 1.5 away, so the small circle and box touch no outline and hit just because the inside
    // counts. At (0, 0) the nearest edge is 2 away, so nothing may be found.
    for (const Probe& p : {Probe{{3.5f, 0.0f}, true}, Probe{{0.0f, 0.0f}, false}, Probe{{7.0f, 0.0f}, false},
                           Probe{{0.0f, -4.0f}, true}}) {
        SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
        EXPECT_EQ(physics.OverlapPoint(p.at) != nullptr, p.sand);
        EXPECT_EQ(physics.OverlapCircle(p.at, 0.3f) != nullptr, p.sand);
        EXPECT_EQ(physics.OverlapBox(p.at, {0.4f, 0.4f}, 30.0f) != nullptr, p.sand);
    }
    // Touching the hole's edge from inside the hole counts.
    EXPECT_NE(physics.OverlapCircle({1.8f, 0.0f}, 0.3f), nullptr);
    // A ball in the hole rests on the hole's floor.
    engine::Rigidbody2D* ball = Ball("Ball", {0.0f, 1.0f}, 0.5f);
    Step(100);
    // The hole's floor is at y = -2; adding the ball's radius of 0.5 gives -1.5.
    EXPECT_NEAR(ball->position().y, -1.5f, 0.05f);
}

// The insides of many cells are found by where they lie: after a cell is
// reshaped or moved, and for an outline that rides on a body, the first
// hit is still the cell the point is in (overlapping cells: the first built).
TEST_F(PhysicsQuery, PointsFindTheCellTheyAreInAmongManyAndAfterChanges) {
    auto square = [](float x, float y, float half) {
        return std::vector<std::vector<glm::vec2>>{
            {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}}};
    };
    std::vector<GameObject*> cells;
    // Cells sit 3 apart and reach 1.4 to each side, which leaves gaps 0.2 wide, such as the one at
    // x = 1.5. The creation order matters, as it decides which of two overlapping cells is found
    // first.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            cells.push_back(Terrain("c" + std::to_string(i) + "_" + std::to_string(j),
                                    square(static_cast<float>(i) * 3.0f, static_cast<float>(j) * 3.0f, 1.4f)));
    Terrain("wide", square(13.5f, 13.5f, 3.0f)); // over four cells, built after them
    GameObject* rider = Terrain("rider", square(0.0f, 0.0f, 0.5f));
    rider->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    // The outline is drawn around the origin and carried to (40, 40) by the transform, so a lookup
    // that used the bare outline would find it in the wrong place.
    rider->transform().setLocalPosition({40.0f, 40.0f, 0.0f});
    Step(1);
    auto at = [&](glm::vec2 p) {
        Collider2D* c = physics.OverlapPoint(p);
        return c ? c->gameObject().name : std::string("-");
    };
    EXPECT_EQ(at({0.2f, 0.3f}), "c0_0");
    EXPECT_EQ(at({27.0f, 21.5f}), "c9_7");
    EXPECT_EQ(at({1.5f, 0.0f}), "-");
    EXPECT_EQ(at({12.0f, 12.0f}), "c4_4");
    // This point lies in the gap between four grid cells (the nearest end at 13.4 and begin at
    // 13.6), so the wide cell alone covers it. At (12, 12) both cover the point and the grid cell
    // wins as the earlier one.
    EXPECT_EQ(at({13.5f, 13.5f}), "wide");
    EXPECT_EQ(at({40.2f, 39.8f}), "rider");
    EXPECT_EQ(physics.OverlapPointAll({12.0f, 12.0f}).size(), 2u);
    // Reshaped: the cell goes last among the insides and moves away from its old place.
    cells[0]->GetComponent<engine::ChainLoopCollider2D>()->SetLoops(square(13.5f, 13.5f, 0.05f));
    // No step has run since the reshape, so the query must already see the new outline.
    EXPECT_EQ(at({0.2f, 0.3f}), "-");
    EXPECT_EQ(at({13.5f, 13.5f}), "wide");
    EXPECT_EQ(physics.OverlapPointAll({13.5f, 13.5f}).back()->gameObject().name, "c0_0");
    // Moved by its transform, and carried by its body.
    cells[1]->transform().setLocalPosition({-30.0f, 0.0f, 0.0f});
    rider->transform().setLocalPosition({-5.0f, -5.0f, 0.0f});
    Step(1);
    // The cell's outline was drawn around (0, 3) and the transform adds (-30, 0), hence (-30, 3).
    EXPECT_EQ(at({-30.0f, 3.0f}), "c0_1");
    EXPECT_EQ(at({0.0f, 3.0f}), "-");
    EXPECT_EQ(at({-5.0f, -5.0f}), "rider");
    EXPECT_EQ(at({40.2f, 39.8f}), "-");
}

// Body-less colliders are not compared every step; whatever moves them must
// still reach the world by the next step: their own pose, a parent's pose,
// a new parent (with or without keeping the world pose), a parent's scale,
// a layer change, a disable and a destroy.
TEST_F(PhysicsQuery, EveryWayOfMovingABodylessColliderReachesTheWorld) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* holder = scene.CreateObject("Holder", root);
    GameObject* wall = StaticBox("Wall", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Holder and root are still at the origin, so keeping the local pose leaves the wall where it
    // was.
    wall->SetParent(holder, false);
    GameObject* other = scene.CreateObject("Other");
    other->transform().setLocalPosition({0.0f, 20.0f, 0.0f});
    Step(1);
    auto wallAt = [&](glm::vec2 p) {
        Collider2D* c = physics.OverlapPoint(p);
        return c && c->gameObject().name == "Wall";
    };
    // One change together with a point the wall must cover afterwards and one it must have left.
    struct Move {
        const char* what;
        std::function<void()> apply;
        glm::vec2 now;
        glm::vec2 notThere;
    };
    // The moves build on each other, so their order cannot change without new numbers. For
    // example, local (3, 0) under Holder at (0, 5) gives (3, 5), and moving Root by -10 gives (-7,
    // 5). Under Other, scaled by 4, the offset 3 becomes 12. The wall then keeps that size of 4:
    // in the last move its centre goes from 12 to 13 and its span from 10..14 to 11..15, so 14.5
    // is newly covered and 10.5 is free.
    const std::vector<Move> moves = {
        {"own pose",
         [&] {
             wall->transform().setLocalPosition({3.0f, 0.0f, 0.0f});
         },
         {3.0f, 0.0f},
         {0.0f, 0.0f}},
        {"parent's pose",
         [&] {
             holder->transform().setLocalPosition({0.0f, 5.0f, 0.0f});
         },
         {3.0f, 5.0f},
         {3.0f, 0.0f}},
        {"root's pose",
         [&] {
             root->transform().setLocalPosition({-10.0f, 0.0f, 0.0f});
         },
         {-7.0f, 5.0f},
         {3.0f, 5.0f}},
        {"new parent, local pose kept", [&] { wall->SetParent(other, false); }, {3.0f, 20.0f}, {-7.0f, 5.0f}},
        {"parent's scale",
         [&] {
             other->transform().setLocalScale({4.0f, 4.0f, 1.0f});
         },
         {12.0f, 20.0f},
         {3.0f, 20.0f}},
        {"back, world pose kept", [&] { wall->SetParent(holder, true); }, {12.0f, 20.0f}, {-7.0f, 5.0f}},
        {"parent moved after",
         [&] {
             root->transform().setLocalPosition({-9.0f, 0.0f, 0.0f});
         },
         {14.5f, 20.0f},
         {10.5f, 20.0f}},
    };
    for (const Move& m : moves) {
        m.apply();
        // A single step, because a change has to arrive by the very next one.
        Step(1);
        EXPECT_TRUE(wallAt(m.now)) << m.what;
        EXPECT_FALSE(wallAt(m.notThere)) << m.what;
    }
    wall->layer = 7;
    Step(1);
    // Found with the default mask but not through layer 0, which shows that the collider moved to
    // the new layer and did not vanish.
    EXPECT_EQ(physics.OverlapPoint({13.0f, 20.0f}, LayerMask::FromLayer(0)), nullptr);
    EXPECT_TRUE(wallAt({13.0f, 20.0f}));
    wall->GetComponent<engine::BoxCollider2D>()->setEnabled(false);
    Step(1);
    EXPECT_FALSE(wallAt({13.0f, 20.0f}));
    wall->GetComponent<engine::BoxCollider2D>()->setEnabled(true);
    Step(1);
    EXPECT_TRUE(wallAt({13.0f, 20.0f}));
    // The wall is a child of Holder again, so destroying the parent must take its collider out of
    // the world too.
    scene.Destroy(holder);
    Step(1);
    EXPECT_EQ(physics.OverlapPoint({13.0f, 20.0f}), nullptr);
}

TEST_F(PhysicsQuery, OverlapAllFindsEachColliderOnce) {
    Row();
    // The box spans x from -1 to 13 and so touches all four shapes, the trigger included. The
    // terrain's outline has several edges in reach but must count once.
    const auto all = physics.OverlapBoxAll({6.0f, 0.0f}, {14.0f, 1.0f}, 0.0f);
    EXPECT_EQ(all.size(), 4u);
    const auto circle = physics.OverlapCircleAll({10.0f, 0.0f}, 2.0f);
    EXPECT_EQ(circle.size(), 2u); // the stone and the sand cell
}

TEST_F(PhysicsQuery, NewCollidersAndLayerChangesAreSeenWithoutAStep) {
    GameObject* wall = StaticBox("Wall", {3.0f, 0.0f}, {1.0f, 4.0f});
    EXPECT_EQ(physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).name(), "Wall");
    wall->layer = 7;
    // Neither the new wall nor its new layer has been through a step, so the queries themselves
    // must bring the world up to date.
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::FromLayer(0)));
}

TEST_F(PhysicsQuery, BadInputIsLoggedAndHitsNothing) {
    Row();
    testsupport::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four bad inputs, one per call: a start that is not a number, a negative radius, a negative
    // length and a box without width. Each must log one message and report no hit.
    EXPECT_FALSE(physics.Raycast({nan, 0.0f}, {1.0f, 0.0f}));
    EXPECT_FALSE(physics.CircleCast({0.0f, 0.0f}, -1.0f, {1.0f, 0.0f}));
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, -2.0f));
    EXPECT_EQ(physics.OverlapBox({0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f), nullptr);
    EXPECT_EQ(log.Count("Physics2D."), 4);
    // A zero direction only tests the start.
    EXPECT_FALSE(physics.CircleCast({0.0f, 0.0f}, 0.5f, {0.0f, 0.0f}));
    // At (3, 0) the circle already overlaps the wall, while at the origin it reaches just x = 0.5
    // and stays clear of the wall's edge at 2.5.
    EXPECT_EQ(physics.CircleCast({3.0f, 0.0f}, 0.5f, {0.0f, 0.0f}).name(), "Wall");
}

} // namespace
} // namespace physicstest
