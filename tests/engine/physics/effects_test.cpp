/*
 * Tests water, joints and repeatability, the parts of the physics that act on bodies over many
 * steps. The fixture adds a pool helper; the joint tests connect bodies and let gravity pull until
 * the joint's limit or length has to hold. The last test uses no fixture: it builds the same level
 * in two separate engines and compares the final poses byte by byte.
 */
#include "tests/engine/physics/testbed.h"

#include <cstring>

#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Rigidbody2D;

class PhysicsEffects : public PhysicsTestbed {
public:
    // A pool 20 wide whose surface is at y = 0 (the box's top edge).
    engine::BuoyancyEffector2D* Pool(float flowAngle, float flowMagnitude) {
        GameObject* pool = StaticBox("Water", {0.0f, -2.5f}, {20.0f, 5.0f}, true);
        pool->tag = "water";
        auto* fluid = pool->AddComponent<engine::BuoyancyEffector2D>();
        // Measured from the pool's centre: -2.5 + 2.5 puts the surface at y = 0. It must change
        // together with the box's height.
        fluid->surfaceLevel = 2.5f;
        fluid->density = 2.0f;
        fluid->flowAngle = flowAngle;
        fluid->flowMagnitude = flowMagnitude;
        fluid->linearDrag = 3.0f;
        return fluid;
    }
};

TEST_F(PhysicsEffects, BoxFloatsAtTheSurfaceAndDriftsWithTheFlow) {
    Pool(0.0f, 1.5f);
    Rigidbody2D* box = Box("WoodBox", {0.0f, 2.0f});
    Step(300);
    // Mass 1 on one unit of area in density 2: half under water.
    EXPECT_NEAR(box->position().y, 0.0f, 0.15f);
    EXPECT_GT(box->position().x, 1.0f);
    // The pool ends at x = 10, so this also shows that the box was still in the water when it was
    // measured.
    EXPECT_LT(box->position().x, 9.0f);
    EXPECT_LT(glm::abs(box->velocity().y), 0.2f);
}

TEST_F(PhysicsEffects, FlowAtHalfTurnDriftsTheOtherWay) {
    Pool(180.0f, 1.5f);
    Rigidbody2D* box = Box("WoodBox", {0.0f, 2.0f});
    Step(300);
    EXPECT_LT(box->position().x, -1.0f);
}

TEST_F(PhysicsEffects, HingeKeepsItsPinAndLimits) {
    Rigidbody2D* door = Box("Door", {2.0f, 0.0f}, {4.0f, 0.2f});
    auto* hinge = door->gameObject().AddComponent<engine::HingeJoint2D>();
    // In the door's own space: the centre at x = 2 plus -2 puts the pin at the world origin. No
    // connected body is set, so the door hangs from the world.
    hinge->setAnchor({-2.0f, 0.0f});
    hinge->setUseLimits(true);
    hinge->setLimits({-45.0f, 0.0f});
    // The centre is to the right of the pin, so gravity turns the door towards negative angles
    // until the lower limit stops it.
    Step(200);
    EXPECT_NEAR(hinge->jointAngle(), -45.0f, 1.5f);
    EXPECT_NEAR(glm::length(door->position()), 2.0f, 0.05f) << "turns about the pin at the origin";
    // Must come before the motor check: at 90 degrees per second, 50 steps turn the door from -45
    // to about 45, past the upper limit of 0.
    hinge->setUseLimits(false);
    hinge->setUseMotor(true);
    hinge->setMotor({90.0f, 1e5f});
    Step(50);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
}

TEST_F(PhysicsEffects, DistanceAndFixedJointsHoldTheirBodies) {
    Rigidbody2D* anchor = Ball("Anchor", {0.0f, 5.0f}, 0.2f);
    anchor->setBodyType(engine::RigidbodyType2D::Kinematic);
    Rigidbody2D* weight = Ball("Weight", {3.0f, 5.0f}, 0.2f);
    auto* rope = weight->gameObject().AddComponent<engine::DistanceJoint2D>();
    // No length is given; the joint is expected to hold the 3 units that lie between the bodies
    // now. They must therefore be in place before they are connected.
    rope->setConnectedBody(anchor);
    Rigidbody2D* glued = Box("Glued", {3.0f, 6.0f}, {0.5f, 0.5f});
    glued->gameObject().AddComponent<engine::FixedJoint2D>()->setConnectedBody(weight);
    // The weight swings like a pendulum and can rise again, so the final height check depends on
    // this step count.
    Step(150);
    EXPECT_NEAR(glm::distance(weight->position(), anchor->position()), 3.0f, 0.05f);
    EXPECT_NEAR(glm::distance(weight->position(), glued->position()), 1.0f, 0.05f);
    EXPECT_LT(weight->position().y, 5.0f) << "swung down";
}

// The same scene, built and run in two engines.
std::vector<float> RunLevel() {
    engine::Engine e;
    std::vector<float> out;
    {
        engine::Scene& scene = e.scene();
        GameObject* t = scene.CreateObject("SandPoly");
        t->AddComponent<engine::ChainLoopCollider2D>()->SetOutline(
            {{-10, -5}, {10, -5}, {10, 6}, {6, 6}, {4, 1}, {2, 0}, {-2, 0}, {-4, 1}, {-6, 6}, {-10, 6}});
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject* o = scene.CreateObject("b" + std::to_string(i));
            o->transform().setLocalPosition(
                {-3.0f + 0.5f * static_cast<float>(i), 3.0f + 0.7f * static_cast<float>(i), 0.0f});
            o->transform().setEulerAngles({0.0f, 0.0f, 13.0f * static_cast<float>(i)});
            bodies.push_back(o->AddComponent<Rigidbody2D>());
            if (i % 2)
                o->AddComponent<engine::CircleCollider2D>()->setRadius(0.4f);
            else
                o->AddComponent<engine::BoxCollider2D>()->setSize({0.8f, 0.6f});
        }
        for (int s = 0; s < 250; ++s) {
            // The force goes to one body per step in turn. In 250 steps the first ten bodies get
            // it 21 times and the last two 20 times, which keeps the pile moving unevenly but in a
            // repeatable way.
            bodies[static_cast<std::size_t>(s % 12)]->AddForce({3.0f, 1.0f});
            e.FixedStep();
        }
        for (Rigidbody2D* rb : bodies) {
            out.push_back(rb->position().x);
            out.push_back(rb->position().y);
            out.push_back(rb->rotation());
        }
    }
    return out;
}

TEST(PhysicsDeterminism, SameSceneSteppedTwiceGivesBitIdenticalPoses) {
    const std::vector<float> a = RunLevel();
    const std::vector<float> b = RunLevel();
    ASSERT_EQ(a.size(), b.size());
    // Compares bits and not values: 0.0 and -0.0 would count as different, which a float
    // comparison would miss. The size check above keeps the read inside both buffers.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

} // namespace
} // namespace physicstest
