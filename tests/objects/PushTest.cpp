/*
 * Checks how wood and metal boxes take their size from the level record and how they change while
 * pushed. BuildBox builds a level with one box and returns its script; the tests then call
 * StartPush and EndPush themselves and read the rigid body or the collider's material. The wood
 * box changes its damping over frames, while the metal box swaps friction at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/MetalBoxScript.h"
#include "objects/WoodBoxScript.h"
#include "tests/level/templates/LevelBuildFixture.h"

namespace {

class Boxes : public ::testing::Test, public LevelBuildFixture {
protected:
    template <class Script>
    Script* BuildBox(ObstacleType type, float length, float height = 0.0f) {
        Level level;
        level.id = 1046;
        store.levels[1046] = level;
        LevelData data = EmptyLevel();
        Obstacle o = Make(type, {20.0f, 40.0f});
        o.length = length;
        o.setHeight(height);
        data.obstacles = {o};
        Build(data);
        return game->obstaclesParent->children().at(0)->GetComponent<Script>();
    }
};

// Length and height become the x and y scale, and mass follows their sum: (3 + 2) * 0.22 * 0.5 =
// 0.55.
TEST_F(Boxes, AWoodBoxTakesItsSizeAndMassFromItsRecord) {
    auto* box = BuildBox<WoodBoxScript>(ObstacleType::WoodBox, 3.0f, 2.0f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(3.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(box->rigidBody->mass(), (3.0f + 2.0f) * 0.22f * 0.5f);
    EXPECT_FLOAT_EQ(box->transform().position().z, 2.0f);
}

// Pushed, the box barely spins; let go, the damping eases back step by step.
TEST_F(Boxes, AWoodBoxResistsTurningWhilePushedAndEasesBackAfter) {
    auto* box = BuildBox<WoodBoxScript>(ObstacleType::WoodBox, 2.0f);
    const float rest = box->sourceAngularDrag;
    EXPECT_FLOAT_EQ(rest, box->rigidBody->angularDrag());
    box->StartPush();
    EXPECT_TRUE(box->isBeingPushed);
    RunFrames(10);
    EXPECT_FLOAT_EQ(box->rigidBody->angularDrag(), WoodBoxScript::kPushedAngularDrag);

    box->EndPush(nullptr);
    EXPECT_FALSE(box->isBeingPushed);
    RunFrames(1);
    // One step keeps 95% of the damping and takes 5% from the resting value. By that rule the gap
    // after 201 steps is about 300 * 0.95^201, just under 0.01, so a shorter run would miss the
    // bound below.
    EXPECT_NEAR(box->rigidBody->angularDrag(), 300.0f * 0.95f + rest * 0.05f, 1e-3f);
    RunFrames(200);
    EXPECT_LE(box->rigidBody->angularDrag(), rest + 0.01f);
    EXPECT_GE(box->rigidBody->angularDrag(), rest);
}

TEST_F(Boxes, AMetalBoxGripsHarderOnlyWhilePushed) {
    auto* box = BuildBox<MetalBoxScript>(ObstacleType::MetalBox, 2.0f);
    auto* collider = box->gameObject().GetComponent<engine::Collider2D>();
    const float before = collider->sharedMaterial().friction;
    box->StartPush();
    EXPECT_FLOAT_EQ(collider->sharedMaterial().friction, box->pushedMaterial.friction);
    EXPECT_GT(box->pushedMaterial.friction, before);
    box->EndPush(nullptr);
    EXPECT_FLOAT_EQ(collider->sharedMaterial().friction, before);
}

} // namespace
