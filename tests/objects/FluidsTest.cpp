/*
 * Checks pools of water and lava, the props that float in them, and the small pieces of fluid:
 * splashes, drops and bubbles. Most tests build a level from obstacle records, run a number of
 * physics steps and read the props back by their place in the record list, so the pool listed
 * first is prop 0. Where a count of contacts matters, the trigger methods are called by hand
 * instead of waiting for a real fall. Build replaces the running level, so a value needed from the
 * first level must be read before the second is built.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "FluidLevelFixture.h"
#include "core/LevelDataValidator.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "objects/LavaBoxScript.h"
#include "objects/WaterBoxScript.h"
#include "objects/fluids/BubbleScript.h"
#include "objects/fluids/FluidCollider.h"
#include "objects/fluids/WaterDropScript.h"
#include "objects/fluids/WaterHoleScript.h"

using Fluids = FluidLevel;

TEST_F(Fluids, AWoodBoxDroppedIntoWaterFloatsAtTheSurfaceAndSinksToTheFloorWithoutIt) {
    Build(With({Pool(ObstacleType::WaterBox), Box({30.0f, 56.0f})}));
    auto* box = PropAt<WoodBoxScript>(1);
    PhysicsSteps(400);
    const glm::vec3 floating = box->transform().position();
    EXPECT_TRUE(box->isFloating);
    EXPECT_TRUE(box->inWater);
    // The wood line is at y = 46.3: the box's middle rides two units over it, its bottom just under.
    EXPECT_GT(floating.y, 47.0f);
    // The middle should ride near 46.3 + 2 = 48.3, so the two bounds leave a little over one unit
    // on either side for bobbing.
    EXPECT_LT(floating.y, 49.5f);
    EXPECT_LT(glm::length(box->rigidBody->velocity()), 0.5f) << "it has come to rest";

    // Without the water the same box drops to the cave's floor.
    Build(With({Box({30.0f, 56.0f})}));
    PhysicsSteps(400);
    // On the rock at y = 40 a box of side 4 rests with its middle at 42; half a unit is left as
    // slack.
    EXPECT_LT(PropAt<WoodBoxScript>(0)->transform().position().y, 42.5f);
}

TEST_F(Fluids, APoolIsBuiltAtItsRecordsSizeWithWallsAndTheFluidInside) {
    Build(With({Pool(ObstacleType::WaterBox), Pool(ObstacleType::LavaBox, {30.0f, 60.0f}, 10.0f, 4.0f)}));
    auto* water = PropAt<WaterBoxScript>(0);
    auto* lava = PropAt<LavaBoxScript>(1);
    ASSERT_TRUE(water && lava);
    EXPECT_EQ(water->transform().localScale(), glm::vec3(20.0f, 8.0f, 6.0f));
    // Inside the walls: length - 1 wide, height - 0.5 high, its top at the pool's top.
    EXPECT_NEAR(water->thisCollider->size().x * 20.0f, 19.0f, 1e-4f);
    EXPECT_NEAR(water->thisCollider->size().y * 8.0f, 7.5f, 1e-4f);
    // Collider sizes and offsets are in the pool's own space and must be multiplied by its scale.
    // Here the height is 7.5 / 8 = 0.9375, so an offset of 0.03125 puts the top at 0.5, which is 4
    // units above the middle of a pool 8 high.
    EXPECT_NEAR((water->thisCollider->offset().y + water->thisCollider->size().y * 0.5f) * 8.0f, 4.0f, 1e-4f);
    EXPECT_EQ(water->gameObject().tag, "water");
    EXPECT_EQ(lava->gameObject().tag, "lava");
    EXPECT_EQ(lava->bottomWall->tag, "lava") << "the lava's floor burns what sinks to it";
    EXPECT_EQ(water->bottomWall->tag, "rock");
    // The miners' water is a trigger a mouth can find: on the water layer, tagged "water".
    EXPECT_TRUE(water->thisCollider->isTrigger());
    EXPECT_EQ(water->gameObject().layer, PhysicsLayer::Water);
    EXPECT_TRUE(PhysicsLayer::CollisionRow(PhysicsLayer::Miner).Contains(PhysicsLayer::Water));
    EXPECT_FALSE(SandAt({30.0f, 60.0f})) << "the lava's basin is cut out of the sand";
}

// The sign of the offset picks the direction and its size the strength: an angle of 0 flows to the
// right, 180 to the left, and the magnitude is twice the offset without its sign. An offset of
// zero shares the angle of the negative ones, at magnitude 0.
struct StreamCase {
    float offset;
    float angle;
    float magnitude;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PoolStreams : public Fluids, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(PoolStreams, TheRecordsOffsetSetsTheFlowOfEveryEffector) {
    Obstacle water = Pool(ObstacleType::WaterBox);
    Obstacle lava = Pool(ObstacleType::LavaBox, {30.0f, 60.0f}, 10.0f, 4.0f);
    water.offset = lava.offset = GetParam().offset;
    Build(With({water, lava}));
    auto* w = PropAt<WaterBoxScript>(0);
    auto* l = PropAt<LavaBoxScript>(1);
    // Water has one effector for wood and one for miners, lava a single one; a stream has to reach
    // all three alike.
    for (engine::BuoyancyEffector2D* effector : {w->woodBuoyancy, w->minerBuoyancy, l->buoyancy}) {
        EXPECT_FLOAT_EQ(effector->flowAngle, GetParam().angle);
        EXPECT_FLOAT_EQ(effector->flowMagnitude, GetParam().magnitude);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, PoolStreams,
                         ::testing::Values(StreamCase{0.0f, 180.0f, 0.0f}, StreamCase{1.5f, 0.0f, 3.0f},
                                           StreamCase{-2.0f, 180.0f, 4.0f}));

TEST_F(Fluids, AStreamCarriesAFloatingBoxDownstream) {
    Obstacle water = Pool(ObstacleType::WaterBox);
    water.offset = 2.0f;
    Build(With({water, Box({26.0f, 56.0f}, 3.0f)}));
    PhysicsSteps(300);
    // Read before the next Build, which replaces this box. The second run differs in the stream
    // alone, so the gap between the two positions is what the stream did.
    const float carried = PropAt<WoodBoxScript>(1)->transform().position().x;
    water.offset = 0.0f;
    Build(With({water, Box({26.0f, 56.0f}, 3.0f)}));
    PhysicsSteps(300);
    EXPECT_GT(carried, PropAt<WoodBoxScript>(1)->transform().position().x + 1.5f);
}

TEST_F(Fluids, APoolTooSmallForItsWallsIsBuiltAtTheSmallestSizeWithFiniteColliders) {
    Build(With(
        {Pool(ObstacleType::WaterBox, kPool, 0.0f, 0.5f), Pool(ObstacleType::LavaBox, {30.0f, 60.0f}, 0.4f, 0.0f)}));
    // By the sizes checked above, the collider's width in the pool's own space is (length - 1) /
    // length. A length of 0 would divide by zero and one of 0.4 would give a negative width, so
    // both pools must come out at kMinSide.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* pool = PropAt<FluidPoolScript>(i);
        for (engine::BoxCollider2D* box : {pool->thisCollider, pool->fluidCollider}) {
            EXPECT_TRUE(std::isfinite(box->size().x) && std::isfinite(box->size().y));
            EXPECT_GT(box->size().x, 0.0f);
            EXPECT_GT(box->size().y, 0.0f);
        }
        EXPECT_EQ(pool->transform().localScale().x, FluidPoolScript::kMinSide);
    }
}

TEST_F(Fluids, APropFloatsUntilItsLastColliderLeavesTheWater) {
    // The box starts at y = 70, far over the water's top at 48, and no steps are run here, so the
    // contacts counted are those made by hand.
    Build(With({Pool(ObstacleType::WaterBox), Box({30.0f, 70.0f})}));
    auto* pool = PropAt<WaterBoxScript>(0);
    auto* box = PropAt<WoodBoxScript>(1);
    // A second collider on the same prop, as props of several pieces have.
    auto* first = box->gameObject().GetComponent<engine::Collider2D>();
    auto* second = box->gameObject().AddComponent<engine::CircleCollider2D>();
    pool->OnTriggerEnter2D(*first);
    pool->OnTriggerEnter2D(*second);
    EXPECT_EQ(pool->ContactsOf(*box), 2);
    pool->OnTriggerExit2D(*first);
    EXPECT_TRUE(box->isFloating) << "one piece is still in";
    pool->OnTriggerExit2D(*second);
    EXPECT_FALSE(box->isFloating);
    EXPECT_EQ(pool->ContactsOf(*box), 0);
}

TEST_F(Fluids, ASplashThrowsUpToFiftyDropsAndNeverPassesFullVolume) {
    EXPECT_EQ(FluidCollider::ParticlesFor(0.35f), 3);
    EXPECT_EQ(FluidCollider::ParticlesFor(100.0f), FluidCollider::kMaxParticles);
    FluidCollider splash;
    EXPECT_FLOAT_EQ(splash.VolumeFor(10.0f, false), 0.2f);
    // A replay adds a flat 0.5 to the volume, 0.2 + 0.5 = 0.7, and the sum is held at 1.
    EXPECT_FLOAT_EQ(splash.VolumeFor(10.0f, true), 0.7f) << "a replay is louder by half";
    EXPECT_FLOAT_EQ(splash.VolumeFor(100.0f, true), 1.0f);
}

TEST_F(Fluids, ABoxPlungingIntoWaterSplashes) {
    Build(With({Pool(ObstacleType::WaterBox), Box({30.0f, 62.0f})}));
    auto* pool = PropAt<WaterBoxScript>(0);
    auto* splash = pool->fluidCollider->gameObject().GetComponent<FluidCollider>();
    ASSERT_TRUE(splash && splash->splashParty);
    // StepsUntil gives -1 when no drop appears within 200 steps, which is why the check asks for 0
    // or more.
    const int splashed = StepsUntil([&] { return splash->splashParty->particleCount() > 0; }, 200);
    EXPECT_GE(splashed, 0) << "drops flew when the box went in";
}

struct HoleCase {
    float length, height, radius;
    int drops;
};

class WaterHoles : public Fluids, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(WaterHoles, AHoleMakesOneDropPerUnitOfAreaRoundedUpAndNoMoreThanItsCap) {
    const HoleCase c = GetParam();
    EXPECT_EQ(WaterHoleScript::DropsFor(WaterHoleScript::AreaOf(c.length, c.height, c.radius)), c.drops);
}

// The second case shows the rounding, 2.5 units of area giving 3 drops. The fourth shows that the
// radius counts too: 6 by 4 alone would be 24, but a radius of 1 brings it to 35. The last one
// runs into the cap.
INSTANTIATE_TEST_SUITE_P(Sizes, WaterHoles,
                         ::testing::Values(HoleCase{2.0f, 1.0f, 0.0f, 2}, HoleCase{2.5f, 1.0f, 0.0f, 3},
                                           HoleCase{0.0f, 0.0f, 0.0f, 0}, HoleCase{6.0f, 4.0f, 1.0f, 35},
                                           HoleCase{1000.0f, 1000.0f, 100.0f, WaterHoleScript::kMaxDrops}));

TEST_F(Fluids, AWaterHoleFillsWithDropsThatFallWhenTheSandGoesAndHoldStillWhileTheLevelIsPaused) {
    std::vector<std::string> rows(4, "220000000022");
    rows.insert(rows.end(), 6, "221111111122");
    rows.insert(rows.end(), 8, "222222222222");
    LevelData data = Cave(rows);
    Obstacle hole = Make(ObstacleType::WaterHole, {30.0f, 62.0f});
    hole.length = 6.0f;
    hole.setHeight(4.0f);
    hole.radius = 1.0f;
    data.obstacles = {hole};
    Build(data);
    auto* water = PropAt<WaterHoleScript>(0);
    ASSERT_EQ(water->drops.size(), 35u);
    auto lowest = [&] {
        float y = 1e9f;
        for (const auto& drop : water->drops) y = std::min(y, drop->transform().position().y);
        return y;
    };
    PhysicsSteps(50);
    EXPECT_GT(lowest(), 57.0f) << "held in the sand";
    // The cut spans x = 25 to 35 and y = 40 to 60, which opens the sand under the hole down to the
    // floor. The pause follows with no step between, so during the next 50 steps nothing but the
    // pause holds the water up.
    game->cutter().CutBoxHoleAt({30.0f, 50.0f}, {10.0f, 20.0f}, 0.0f, false);
    game->PausePhysics();
    PhysicsSteps(50);
    EXPECT_GT(lowest(), 57.0f) << "a paused level holds its water still";
    EXPECT_TRUE(water->drops.front()->paused);
    game->ResumePhysics();
    PhysicsSteps(150);
    EXPECT_LT(lowest(), 45.0f) << "the freed water ran down to the floor";
}

TEST_F(Fluids, WaterHoleSizesFromOutsideAreClampedWhenTheLevelLoads) {
    LevelData data = OpenCave();
    Obstacle hole = Make(ObstacleType::WaterHole, {30.0f, 50.0f});
    hole.length = 900.0f;
    hole.radius = 500.0f;
    hole.setHeight(800.0f);
    data.obstacles = {hole};
    ASSERT_TRUE(LevelDataValidator::Validate(data));
    // Validate changes the record in place and returns true for it: sizes that are too large are
    // cut down and the level is still accepted.
    const Obstacle& read = data.obstacles.front();
    EXPECT_LE(read.length, LevelDataValidator::MaxWaterHoleSize);
    EXPECT_LE(read.radius, LevelDataValidator::MaxWaterHoleSize);
    EXPECT_LE(read.height(), LevelDataValidator::MaxWaterHoleSize);
}

TEST_F(Fluids, ABubbleLetOutUnderWaterRisesAndBurstsAtTheSurface) {
    Build(With({Pool(ObstacleType::WaterBox)}));
    engine::GameObject* bubble = engine.prefabs().Instantiate("Bubble", {30.0f, 42.0f, 1.0f});
    ASSERT_TRUE(bubble);
    auto* script = bubble->GetComponent<BubbleScript>();
    ASSERT_TRUE(script);
    // The Ref turns false when the bubble is destroyed, while the plain pointers would be left
    // dangling. After the last steps only the Ref may be looked at.
    engine::Ref<engine::GameObject> held(bubble);
    PhysicsSteps(10);
    EXPECT_GT(script->size, 0.001f) << "it swells as it leaves the mouth";
    const int burst = StepsUntil([&] { return script->didBurst; }, 400);
    ASSERT_GE(burst, 0) << "it burst";
    EXPECT_GT(bubble->transform().position().y, 46.0f) << "at the water's top";
    PhysicsSteps(20);
    EXPECT_FALSE(held) << "gone once burst";
}
