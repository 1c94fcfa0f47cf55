/*
 * Checks that bodies collide, come to rest and report their contacts correctly. Bodies are dropped
 * onto ground, terrain or sensors, and logs attached to the objects record the events with the
 * step, the other object and the contact data. After a counted number of steps the tests read
 * those logs next to the body positions. A log has to be attached before the contact begins, or
 * its first entry would not be the enter event. Later tests change layers, destroy objects from a
 * handler, and freeze and release bodies in the middle of a run.
 */
#include "tests/engine/physics/testbed.h"

#include "engine/physics/CircleCollider2D.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Rigidbody2D;

class PhysicsContacts : public PhysicsTestbed {};

// A U-shaped valley: one concave outline of more than eight points.
std::vector<glm::vec2> Valley() {
    // The floor is flat at y = 0 from x = -2 to 2, rises gently to x = 4 and -4, then steeply to
    // rims at x = 6 and -6. The solid side is below that line.
    return {{-10, -5}, {10, -5}, {10, 6}, {6, 6}, {4, 1}, {2, 0}, {-2, 0}, {-4, 1}, {-6, 6}, {-10, 6}};
}

TEST_F(PhysicsContacts, BoxesAndBallsComeToRestInAConcaveChainLoopValley) {
    Terrain("SandPoly", {Valley()});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 4; ++i) {
        // Boxes start at heights 4 to 7 and balls at 8 to 11, so they land on each other as well
        // as on the floor.
        bodies.push_back(Box("box" + std::to_string(i), {-2.5f + 1.6f * static_cast<float>(i), 4.0f + i}));
        bodies.push_back(Ball("ball" + std::to_string(i), {-2.0f + 1.5f * static_cast<float>(i), 8.0f + i}, 0.4f));
        bodies.back()->setAngularDrag(1.0f); // balls roll on for long otherwise
    }
    // Twelve seconds of simulated time, so that the pile has come to rest before its speed is
    // checked.
    Step(600);
    for (Rigidbody2D* rb : bodies) {
        SCOPED_TRACE(rb->name());
        EXPECT_LT(glm::length(rb->velocity()), 0.05f);
        const glm::vec2 p = rb->position();
        // The smallest resting height is about 0.4, the ball's radius, so 0.2 leaves room for
        // slight overlap while still catching a body that sinks in. The x limits are the valley's
        // rims.
        EXPECT_GT(p.y, 0.2f) << "fell through the floor";
        EXPECT_LT(p.y, 6.0f);
        EXPECT_GT(p.x, -6.0f);
        EXPECT_LT(p.x, 6.0f);
        EXPECT_EQ(glm::vec2(rb->transform().position()), p) << "transform follows the body";
    }
}

TEST_F(PhysicsContacts, EnterStayExitArriveInOrderWithNormalsTowardsEachReceiver) {
    GameObject* ground = Ground();
    ContactLog* groundLog = Log(*ground);
    Rigidbody2D* box = Box("Crate", {0.0f, 2.0f});
    ContactLog* boxLog = Log(box->gameObject());
    Step(60);
    // The lift ends the contact from outside the simulation. Three steps let the exit arrive but
    // are far too few for a fall back from y = 10, which would add a second enter.
    box->transform().setLocalPosition({0.0f, 10.0f, 0.0f}); // lifted away by hand
    Step(3);

    // Both sides must tell the same story. With an enter at step 28 and an exit at step 61, the
    // stays fill steps 29 to 60: 32 of them, and 61 - 28 = 32 + 1.
    for (ContactLog* log : {boxLog, groundLog}) {
        const auto kinds = log->Kinds();
        ASSERT_GE(kinds.size(), 3u);
        EXPECT_EQ(kinds.front(), "enter");
        EXPECT_EQ(kinds.back(), "exit");
        EXPECT_EQ(log->Count("enter"), 1);
        EXPECT_EQ(log->Count("exit"), 1);
        // A stay in every step between enter and exit.
        EXPECT_EQ(log->events.back().step - log->events.front().step, log->Count("stay") + 1);
    }
    const ContactEvent& hit = boxLog->events.front();
    EXPECT_EQ(hit.other, "Ground");
    EXPECT_GT(hit.contactCount, 0);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << "from the ground up into the box";
    // The box falls 1.5 before it lands, reaching roughly 5 units per second downwards. Zero minus
    // that is positive for the box; the ground sees the same values with the opposite sign.
    EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "ground's velocity minus the falling box's";
    EXPECT_NEAR(groundLog->events.front().normal.y, -1.0f, 1e-3f);
    EXPECT_LT(groundLog->events.front().relativeVelocity.y, -1.0f);
    EXPECT_EQ(boxLog->events.back().contactCount, 0);
}

TEST_F(PhysicsContacts, ChildColliderContactsReachBothObjectsAndNameTheTouchingFixture) {
    Ground();
    Rigidbody2D* miner = Box("Miner", {0.0f, 3.0f}, {0.6f, 0.6f});
    GameObject* foot = scene.CreateObject("FootCollider", &miner->gameObject());
    foot->tag = "foot";
    // The foot's lowest point is 1 + 0.3 = 1.3 below the miner's centre, while the box reaches
    // down just 0.3. The foot therefore lands first, and the miner rests at y = 1.3.
    foot->transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    foot->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
    ContactLog* bodyLog = Log(miner->gameObject());
    ContactLog* footLog = Log(*foot);
    Step(80);
    ASSERT_FALSE(footLog->events.empty());
    EXPECT_EQ(footLog->events.front().own, "FootCollider");
    ASSERT_FALSE(bodyLog->events.empty());
    // The body's own log also names the child as the touching part, so a handler on the parent can
    // tell which collider was hit.
    EXPECT_EQ(bodyLog->events.front().own, "FootCollider");
    EXPECT_EQ(bodyLog->events.front().other, "Ground");
    EXPECT_NEAR(miner->position().y, 1.3f + 0.0f, 0.05f) << "stands on its foot";
}

TEST_F(PhysicsContacts, SensorReportsEnterThenStayEveryStepThenExit) {
    GameObject* zone = StaticBox("Exit", {0.0f, 0.0f}, {4.0f, 1.0f}, true);
    ContactLog* zoneLog = Log(*zone);
    Rigidbody2D* ball = Ball("Ball", {0.0f, 3.0f}, 0.25f);
    ContactLog* ballLog = Log(ball->gameObject());
    Step(80);
    for (ContactLog* log : {zoneLog, ballLog}) {
        const auto kinds = log->Kinds();
        ASSERT_GE(kinds.size(), 3u);
        EXPECT_EQ(kinds.front(), "trigger-enter");
        EXPECT_EQ(kinds.back(), "trigger-exit");
        EXPECT_EQ(log->Count("trigger-enter"), 1);
        EXPECT_EQ(log->Count("trigger-exit"), 1);
        // Skips the enter at the front and the exit at the back. Each stay must come exactly one
        // step after the event before it, so a gap or a doubled event fails.
        for (std::size_t i = 1; i + 1 < log->events.size(); ++i) {
            EXPECT_EQ(log->events[i].kind, "trigger-stay");
            EXPECT_EQ(log->events[i].step, log->events[i - 1].step + 1);
        }
    }
    EXPECT_EQ(zoneLog->events.front().other, "Ball");
    EXPECT_LT(ball->position().y, -1.0f) << "a trigger does not stop it";
}

TEST_F(PhysicsContacts, LayerMaskedOutInTheMatrixIsNeverTouched) {
    physics.layers().SetLayerName(8, "soil");
    physics.layers().SetLayerName(9, "ghost");
    physics.layers().IgnoreLayerCollision(8, 9);
    GameObject* ground = Ground(0.0f, -20.0f, 20.0f, 8);
    ContactLog* groundLog = Log(*ground);
    Rigidbody2D* ghost = Box("Ghost", {0.0f, 2.0f}, {1.0f, 1.0f}, 9);
    // The control: a box on layer 0 must still rest on the same ground, which shows that the
    // ground is solid and that the mask alone lets Ghost through.
    Rigidbody2D* solid = Box("Solid", {3.0f, 2.0f}, {1.0f, 1.0f}, 0);
    Step(100);
    EXPECT_LT(ghost->position().y, -5.0f);
    EXPECT_NEAR(solid->position().y, 0.5f, 0.05f);
    for (const ContactEvent& e : groundLog->events) EXPECT_NE(e.other, "Ghost");
}

TEST_F(PhysicsContacts, LayerWithAnEmptyRowTouchesNothingAndTheChangeTakesEffectAtOnce) {
    const int hidden = 12;
    physics.layers().SetLayerName(hidden, "hidden");
    physics.layers().SetLayerCollisionMask(hidden, engine::LayerMask::None());
    Ground();
    Rigidbody2D* coin = Box("Coin", {0.0f, 1.0f});
    ContactLog* coinLog = Log(coin->gameObject());
    Step(50);
    ASSERT_EQ(coinLog->Count("exit"), 0);
    // A plain field write, with no call to tell the physics world. The next step has to notice it
    // and end the running contact.
    coin->gameObject().layer = hidden;
    Step(1);
    EXPECT_EQ(coinLog->Count("exit"), 1);
    Step(50);
    EXPECT_LT(coin->position().y, -2.0f) << "falls through everything";
    EXPECT_EQ(coinLog->Count("enter"), 1);
}

TEST_F(PhysicsContacts, HandlersMayDestroyAndDeactivateWithoutFalseOrMissingEvents) {
    Ground();
    Rigidbody2D* rock = Box("Rock", {0.0f, 0.5f});
    Rigidbody2D* bomb = Ball("Bomb", {0.0f, 3.0f}, 0.3f);
    ContactLog* rockLog = Log(rock->gameObject());
    ContactLog* bombLog = Log(bomb->gameObject());
    bombLog->onEvent = [&](const ContactEvent& e) {
        // The bomb is destroyed inside its own enter callback, while the contact is still being
        // reported. Rock must nevertheless get both the enter and the matching exit.
        if (e.kind == "enter" && e.other == "Rock") scene.Destroy(&bomb->gameObject());
    };
    Step(60);
    EXPECT_EQ(rockLog->Count("enter"), 2); // ground, then the bomb
    std::vector<std::string> fromBomb;
    for (const ContactEvent& e : rockLog->events)
        if (e.other == "Bomb") fromBomb.push_back(e.kind);
    ASSERT_FALSE(fromBomb.empty());
    EXPECT_EQ(fromBomb.front(), "enter");
    EXPECT_EQ(fromBomb.back(), "exit");
    EXPECT_EQ(scene.FindByName("Bomb"), nullptr);

    // A deactivated object's contacts end too.
    rockLog->events.clear();
    Rigidbody2D* other = Box("Other", {0.0f, 2.0f});
    // Other falls 0.5 onto Rock in about 16 steps, so the contact is well under way when the
    // object is switched off.
    Step(40);
    other->gameObject().SetActive(false);
    Step(2);
    int exits = 0;
    for (const ContactEvent& e : rockLog->events) exits += (e.other == "Other" && e.kind == "exit") ? 1 : 0;
    EXPECT_EQ(exits, 1);
}

TEST_F(PhysicsContacts, PausedRestingStackFiresNoExitAndStaysPut) {
    Ground();
    std::vector<Rigidbody2D*> stack;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 3; ++i) {
        stack.push_back(Box("Box" + std::to_string(i), {0.0f, 0.5f + 1.0f * static_cast<float>(i)}));
        logs.push_back(Log(stack.back()->gameObject()));
    }
    Step(120);
    std::vector<glm::vec2> before;
    for (Rigidbody2D* rb : stack) before.push_back(rb->position());
    // The freeze stands for a pause: positions must match exactly afterwards, with no tolerance,
    // and the contacts must survive it.
    for (Rigidbody2D* rb : stack) rb->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    Step(200);
    for (std::size_t i = 0; i < stack.size(); ++i) EXPECT_EQ(stack[i]->position(), before[i]) << i;
    for (Rigidbody2D* rb : stack) {
        rb->setConstraints(engine::RigidbodyConstraints2D::None);
        // A sleeping body would keep its place without being simulated, so the stack is woken to
        // make the last 60 steps a real test.
        rb->WakeUp();
    }
    Step(60);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        EXPECT_NEAR(stack[i]->position().y, before[i].y, 0.02f) << i;
        EXPECT_EQ(logs[i]->Count("exit"), 0) << i;
    }
}

TEST_F(PhysicsContacts, FrozenMovingBodyKeepsItsPlaceAndGetsItsMotionBack) {
    Rigidbody2D* ball = Ball("Ball", {0.0f, 5.0f});
    ball->setVelocity({2.0f, 1.0f});
    Step(1);
    const glm::vec2 saved = ball->velocity();
    const glm::vec2 at = ball->position();
    ball->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    Step(30);
    EXPECT_EQ(ball->position(), at);
    EXPECT_EQ(ball->velocity(), glm::vec2(0.0f));
    ball->setConstraints(engine::RigidbodyConstraints2D::None);
    // Freezing sets the velocity to zero and releasing does not bring it back, so the caller saves
    // it and sets it again after the release. The check covers x, which gravity leaves alone: 2 *
    // 0.02 = 0.04 further on.
    ball->setVelocity(saved);
    Step(1);
    EXPECT_NEAR(ball->position().x, at.x + saved.x * 0.02f, 1e-4f);
}

} // namespace
} // namespace physicstest
