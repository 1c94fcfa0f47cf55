/*
 * Tests how a rigid body, its transform and its colliders stay in step with each other. The tests
 * build small scenes through the testbed, change something by hand (a pose, a scale, a body type,
 * a component), advance a counted number of fixed steps, and then read the result from the body,
 * the transform or a physics query. Some checks come straight after the change with no step
 * between, because the effect must be immediate. The expected numbers rest on a fixed step of 0.02
 * seconds.
 */
#include "tests/engine/physics/testbed.h"

#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/TestSupport.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;

class PhysicsBody : public PhysicsTestbed {};

TEST_F(PhysicsBody, KinematicGlidePushesDynamicBodiesAndKeepsItsOwnVelocity) {
    Ground();
    Rigidbody2D* crate = Box("Crate", {2.0f, 0.5f});
    Rigidbody2D* pusher = Box("Pusher", {0.0f, 0.5f});
    pusher->setBodyType(RigidbodyType2D::Kinematic);
    // The target moves 0.05 per step and ends at 50 * 0.05 = 2.5. The pusher's right edge is then
    // at 3.0, which puts the centre of a unit crate near 3.5; the check allows a little less. The
    // velocity is read after each step because the glide must not leave one behind.
    for (int i = 1; i <= 50; ++i) {
        pusher->MovePosition({0.05f * static_cast<float>(i), 0.5f});
        Step(1);
        ASSERT_EQ(pusher->velocity(), glm::vec2(0.0f));
    }
    EXPECT_FLOAT_EQ(pusher->position().x, 2.5f);
    EXPECT_GT(crate->position().x, 3.3f) << "pushed ahead of the glide";
}

TEST_F(PhysicsBody, TransformMovedByHandTeleportsTheBodyAndStepsWriteBackKeepingDepth) {
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.0f});
    ball->setGravityScale(0.0f);
    // The step has to take in the hand-made pose before it moves the body: 5 + 1 * 0.02 = 5.02.
    // Had the old pose won, x would be 0.02. The z of 3 has no place in the 2D body, so the
    // write-back must leave it alone.
    ball->transform().setLocalPosition({5.0f, 7.0f, 3.0f});
    ball->transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    ball->setVelocity({1.0f, 0.0f});
    Step(1);
    EXPECT_NEAR(ball->position().x, 5.02f, 1e-5f);
    EXPECT_NEAR(ball->rotation(), 90.0f, 1e-3f);
    const glm::vec3 p = ball->transform().position();
    EXPECT_NEAR(p.x, 5.02f, 1e-5f);
    EXPECT_EQ(p.z, 3.0f);
    // No step follows, so setPosition itself must update the transform.
    ball->setPosition({-1.0f, 2.0f});
    EXPECT_EQ(glm::vec2(ball->transform().position()), glm::vec2(-1.0f, 2.0f));
    EXPECT_EQ(ball->transform().position().z, 3.0f);
}

TEST_F(PhysicsBody, ScalingAnObjectRebuildsItsCollider) {
    GameObject* rock = StaticBox("Rock", {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0.0f}), nullptr);
    // The unit box reaches x = 0.5 and misses the probe at 0.9; doubled, it reaches 1.0 and covers
    // it.
    rock->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    Step(1);
    EXPECT_NE(physics.OverlapPoint({0.9f, 0.0f}), nullptr);
    // A child collider placed and scaled under a body follows it too.
    Rigidbody2D* body = Ball("Body", {10.0f, 0.0f}, 0.1f);
    body->setGravityScale(0.0f);
    GameObject* arm = scene.CreateObject("Arm", &body->gameObject());
    // Arm has no body of its own, so its box belongs to Body, at 10 + 2 = 12. Gravity is off to
    // keep the probe point valid after the step.
    arm->transform().setLocalPosition({2.0f, 0.0f, 0.0f});
    arm->AddComponent<engine::BoxCollider2D>();
    Step(1);
    EXPECT_EQ(physics.OverlapPoint({12.0f, 0.0f})->name(), "Arm");
    EXPECT_EQ(physics.OverlapPoint({12.0f, 0.0f})->attachedRigidbody(), body);
}

TEST_F(PhysicsBody, MassIsExplicitAndForcesFollowIt) {
    Rigidbody2D* small = Box("Small", {0.0f, 0.0f}, {0.5f, 0.5f});
    Rigidbody2D* big = Box("Big", {5.0f, 0.0f}, {3.0f, 3.0f});
    for (Rigidbody2D* rb : {small, big}) {
        rb->setGravityScale(0.0f);
        // Areas are 0.25 and 9, yet both bodies get mass 4, so the impulse gives 8 / 4 = 2 to
        // each. The velocity changes without a step.
        rb->setMass(4.0f);
        rb->AddForce({8.0f, 0.0f}, engine::ForceMode2D::Impulse);
    }
    EXPECT_FLOAT_EQ(small->velocity().x, 2.0f);
    EXPECT_FLOAT_EQ(big->velocity().x, 2.0f);
    EXPECT_GT(big->inertia(), small->inertia());
    testsupport::LogCapture log;
    small->setMass(-1.0f);
    EXPECT_EQ(small->mass(), 4.0f);
    EXPECT_TRUE(log.Contains("not positive"));
}

TEST_F(PhysicsBody, TypeSwitchAndSimulatedTakeEffectAtRunTime) {
    Ground();
    Rigidbody2D* door = Box("Door", {0.0f, 3.0f});
    door->setBodyType(RigidbodyType2D::Static);
    Step(20);
    EXPECT_EQ(door->position().y, 3.0f);
    // Sixty steps are 1.2 seconds, enough for the drop of 2.5 (about 0.7 seconds) and for settling
    // at half the box's height.
    door->setBodyType(RigidbodyType2D::Dynamic);
    Step(60);
    EXPECT_NEAR(door->position().y, 0.5f, 0.05f);
    door->setSimulated(false);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.5f}), nullptr);
    door->setSimulated(true);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.5f})->name(), "Door");
}

TEST_F(PhysicsBody, BodyAddedOrRemovedUnderAColliderReattachesIt) {
    GameObject* coin = StaticBox("Coin", {0.0f, 5.0f}, {0.5f, 0.5f});
    Step(10);
    auto* rb = coin->AddComponent<Rigidbody2D>();
    Step(10);
    EXPECT_LT(rb->position().y, 5.0f);
    EXPECT_EQ(coin->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), rb);
    const float y = rb->position().y;
    // Disabling the body must hand the collider back to the world where the body had fallen to,
    // with no rigid body attached.
    rb->setEnabled(false);
    Step(10);
    EXPECT_EQ(coin->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.0f, y})->name(), "Coin");
}

struct BadShape {
    const char* name;
    std::function<void(GameObject&)> make;
    const char* message;
};

TEST_F(PhysicsBody, BadShapesAreLoggedAndLeftOut) {
    const std::vector<BadShape> cases{
        {"line polygon",
         [](GameObject& o) {
             o.AddComponent<engine::PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}});
         },
         "no usable polygon"},
        {"two-point loop",
         [](GameObject& o) {
             o.AddComponent<engine::ChainLoopCollider2D>()->SetOutline({{0, 0}, {1, 0}});
         },
         "fewer than 3"},
        {"negative radius", [](GameObject& o) { o.AddComponent<engine::CircleCollider2D>()->setRadius(-1.0f); },
         "not a valid radius"},
    };
    for (const BadShape& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the shape is made, so a message is caught whether the setter or the
        // following step writes it.
        testsupport::LogCapture log;
        GameObject* o = scene.CreateObject(c.name);
        c.make(*o);
        Step(1);
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST_F(PhysicsBody, LongOrConcavePolygonsAreSolid) {
    // An arc-like concave outline of twelve points.
    GameObject* arc = scene.CreateObject("Arc");
    arc->AddComponent<engine::PolygonCollider2D>()->setPoints(
        {{-3, 0}, {-2, 2}, {0, 3}, {2, 2}, {3, 0}, {2, 0}, {1.5f, 1.5f}, {0, 2}, {-1.5f, 1.5f}, {-2, 0}});
    // At x = 0 the solid lies between the inner edge at y = 2 and the outer edge at y = 3. A
    // convex hull of the same points would fill the hollow and fail the next check.
    EXPECT_NE(physics.OverlapPoint({0.0f, 2.5f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 1.0f}), nullptr) << "the hollow of the arc";
    Rigidbody2D* ball = Ball("Ball", {0.0f, 6.0f}, 0.3f);
    Step(100);
    EXPECT_GT(ball->position().y, 3.0f) << "rests on the arc";
}

} // namespace
} // namespace physicstest
