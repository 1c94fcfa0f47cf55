/*
 * Builds small levels around one mechanical prop each, sets it in motion and checks where it ends
 * up, what it records and how playback puts it back. Props are read by their place in the obstacle
 * list, either as a script through PropAt or as a bare object through ObjectAt. The see-saw, the
 * trap door and the cross are all handled as a TrapDoorScript, with a fixed pin and a door body
 * that turns, so pausing, recording and blasts are tested on that shared part. The arc wall's
 * outline is also checked without a level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "BombLevelFixture.h"
#include "TurnBetween.h"
#include "core/GJMath.h"
#include "core/GameGlobals.h"
#include "core/solution/SolutionPlayback.h"
#include "core/solution/SolutionPlaybackFrame.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "level/solution/SolutionDriver.h"
#include "level/templates/ObstacleTemplateName.h"
#include "meta/TaskTracker.h"
#include "objects/AirParticleScript.h"
#include "objects/ArcWallScript.h"
#include "objects/BoardScript.h"
#include "objects/BumperScript.h"
#include "objects/CrossScript.h"
#include "objects/HeavyButtonScript.h"
#include "objects/SeeSawScript.h"
#include "objects/StoneBallScript.h"
#include "objects/TrapDoorScript.h"
#include "objects/TurbineScript.h"
#include "objects/WoodBoxScript.h"
#include "support/TestSupport.h"

namespace {

constexpr float kFloorY = 40.0f;

int CountTasks(const std::vector<TaskTypeEnum>& seen, TaskTypeEnum type) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), type));
}

// Rows top first: open air above a rock floor at y = 40, with `sand` rows
// (columns 2 to 9) lying on the floor.
LevelData SandOnFloor(int sandRows) {
    // There are 18 rows in all, 10 above the floor and 8 of rock, and each is 5 units high. The
    // sand therefore reaches y = 40 + 5 * sandRows, for example 60 with four rows. The count must
    // lie between 0 and 10, or the number of open rows turns negative.
    std::vector<std::string> rows(10 - sandRows, "220000000022");
    rows.insert(rows.end(), static_cast<std::size_t>(sandRows), "221111111122");
    rows.insert(rows.end(), 8, "222222222222");
    return BombLevel::Cave(rows);
}

// |a - b| in degrees, the short way round.

} // namespace

// Listens to the task tracker for the whole life of a test and keeps each type it reports in
// tasks, so a test can count what was and was not reported with CountTasks.
class MechanicalProps : public ::testing::Test, public BombLevel {
protected:
    MechanicalProps() {
        token_ = TaskTracker::UpdateTracker.Subscribe([this](TaskTypeEnum type, int) { tasks.push_back(type); });
    }
    // The tracker is static and outlives the fixture, and the handler holds this; left subscribed,
    // it would write into a destroyed test.
    ~MechanicalProps() override { TaskTracker::UpdateTracker.Unsubscribe(token_); }

    engine::GameObject* ObjectAt(std::size_t i) const { return game->obstaclesParent->children().at(i); }
    std::vector<TaskTypeEnum> tasks;

    // Frames until exactly n more physics steps ran.
    void PhysicsSteps(int n) {
        // The loop counts physics steps and not frames, since a frame may run no step. Checks that
        // name an exact step, like those on the bumper's phases, rely on it.
        const auto target = engine::Time::fixedStepCount() + n;
        while (engine::Time::fixedStepCount() < target) engine.Frame(0.02f);
    }

private:
    engine::Event<TaskTypeEnum, int>::Token token_;
};

// --- See-saw -------------------------------------------------------------

TEST_F(MechanicalProps, ASeeSawTipsUnderAWeightAndThrowsTheBallOnItsOtherEnd) {
    // Its left end rests on a sand step (x 0 to 10), the ball on that end.
    std::vector<std::string> rows(10, "220000000022");
    rows[9] = "221100000022";
    rows.insert(rows.end(), 8, "222222222222");
    LevelData data = Cave(rows);
    // Pinned in its middle at 17.9 and 16 long, the plank reaches from x = 9.9 to 25.9. The ball
    // at 11.5 lies near its left end, and the weight added later at 24.5 comes down near its right
    // end.
    Obstacle seeSaw = Make(ObstacleType::SeeSaw, {17.9f, 42.0f});
    seeSaw.length = 16.0f;
    seeSaw.offset = 0.5f;
    seeSaw.mass = 1.0f;
    data.obstacles.push_back(seeSaw);
    Obstacle ball = Make(ObstacleType::StoneBall, {11.5f, 42.5f});
    ball.setBallRadius(0.5f);
    data.obstacles.push_back(ball);
    Build(data);
    auto* saw = PropAt<SeeSawScript>(0);
    engine::GameObject* plank = saw->door();
    ASSERT_NE(plank, nullptr);
    EXPECT_FLOAT_EQ(plank->transform().localScale().x, 16.0f);
    EXPECT_FLOAT_EQ(plank->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(plank->GetComponent<engine::Rigidbody2D>()->mass(), 1.0f);
    EXPECT_NEAR(plank->transform().position().x, 17.9f, 0.01f) << "offset 0.5 pins it in the middle";
    auto* stone = PropAt<StoneBallScript>(1);
    Steps(60);
    const float tilt = plank->transform().eulerAngles().z;
    EXPECT_GT(tilt, 0.5f) << "the ball's end rests down on the step";
    // Angles run from 0 to 360, so a plank tipped the other way would read a little under 360 and
    // pass the first check; this bound rules that out.
    EXPECT_LT(tilt, 90.0f);

    // A heavy ball drops onto the raised end from high above.
    Obstacle weight = Make(ObstacleType::StoneBall, {24.5f, 60.0f});
    weight.setBallRadius(1.5f);
    // The weight joins the running level as obstacle 2, after 0 and 1, once the plank has settled;
    // in the level data it would have fallen during the first steps.
    ASSERT_NE(game->SetupObstacle(2, weight, 0.0f, nullptr), nullptr);
    const float ballStart = stone->transform().position().y;
    float highest = ballStart, lowestTilt = tilt;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        highest = std::max(highest, stone->transform().position().y);
        const float z = plank->transform().eulerAngles().z;
        // Turns an angle such as 350 into -10, so that the minimum can follow the plank through
        // level and down on the weight's side.
        lowestTilt = std::min(lowestTilt, z > 180.0f ? z - 360.0f : z);
    }
    EXPECT_LT(lowestTilt, -1.0f) << "the weight's end goes down";
    EXPECT_GT(highest, ballStart + 3.0f) << "the ball is thrown up";
}

TEST_F(MechanicalProps, AnOffCentrePinMovesThePlankAndItsRoom) {
    LevelData data = SandOnFloor(4);
    Obstacle seeSaw = Make(ObstacleType::SeeSaw, {20.0f, 50.0f});
    seeSaw.length = 10.0f;
    seeSaw.offset = 0.25f;
    data.obstacles.push_back(seeSaw);
    Build(data, 2);
    auto* saw = PropAt<SeeSawScript>(0);
    // Pinned a quarter along: the plank's middle lies 2.5 to the right.
    EXPECT_NEAR(saw->door()->transform().position().x, 22.5f, 0.2f);
    // With its middle at 22.5 and 10 long, the plank spans x = 17.5 to 27.5. So 26.5 lies inside
    // the room cut for it and 29 outside, while the sand itself reaches up to y = 60.
    EXPECT_FALSE(SandAt({26.5f, 50.0f})) << "the plank's room is cut";
    EXPECT_FALSE(SandAt({20.0f, 50.3f})) << "the pin's hole";
    EXPECT_TRUE(SandAt({29.0f, 50.0f}));
}

// --- Trap door -----------------------------------------------------------

TEST_F(MechanicalProps, AHangingTrapDoorSwingsOpenForABallAndFallsClosedAgain) {
    LevelData data = OpenCave();
    // Hinged at the top, 4 long, hanging down to the floor's height.
    Obstacle door = Make(ObstacleType::Trapdoor, {20.0f, 43.5f});
    door.length = 4.0f;
    door.rotation = 90.0f;
    data.obstacles.push_back(door);
    // The door's lower end hangs at 41.5 and the top of this ball is at 43, so the ball cannot
    // roll under it and has to push it aside.
    Obstacle ball = Make(ObstacleType::StoneBall, {12.0f, 41.5f});
    ball.setBallRadius(1.5f);
    data.obstacles.push_back(ball);
    Build(data);
    auto* trap = PropAt<TrapDoorScript>(0);
    auto* stone = PropAt<StoneBallScript>(1);
    ASSERT_NE(trap->doorBody(), nullptr);
    stone->rigidBody->setVelocity({12.0f, 0.0f});
    const float hanging = trap->door()->transform().eulerAngles().z;
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        widest = std::max(widest, TurnBetween(hanging, trap->door()->transform().eulerAngles().z));
    }
    EXPECT_GT(widest, 30.0f) << "the ball pushes it open";
    EXPECT_GT(stone->transform().position().x, 22.0f) << "and rolls through";
    float closest = 360.0f;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        // Keeps the smallest turn seen over the 400 steps, because a door that is still swinging
        // passes through its hanging angle without resting there.
        closest = std::min(closest, TurnBetween(hanging, trap->door()->transform().eulerAngles().z));
    }
    EXPECT_LT(closest, 3.0f) << "it swings back to hanging";
    // The record gives the door's middle, and the hinge sits half its length above: 43.5 + 2 =
    // 45.5.
    EXPECT_NEAR(trap->transform().position().y, 45.5f, 1e-4f) << "the hinge stays put";
}

TEST_F(MechanicalProps, ADoorRecordsItsTurnOnlyFromATenthOfADegreeAndPlaysItBack) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Trapdoor, {20.0f, 45.0f}));
    Build(data);
    auto* trap = PropAt<TrapDoorScript>(0);
    engine::GameObject* door = trap->door();
    trap->Pause();
    door->transform().setEulerAngles({0, 0, 30.0f});
    // A turn of 30 - 29.95 = 0.05 degrees is below the tenth that counts, so no entry is written.
    // From a last rotation of 0 the turn is 30 and one entry follows. That call also stores the
    // new angle, so the third call adds nothing.
    trap->lastRotation = 29.95f;
    SolutionPlaybackFrame frame;
    trap->RecordChanges(frame);
    EXPECT_TRUE(frame.pList.empty());
    trap->lastRotation = 0.0f;
    trap->RecordChanges(frame);
    ASSERT_EQ(frame.pList.size(), 1u);
    const SolutionPlayback entry = frame.pList[0];
    EXPECT_EQ(entry.i, trap->index);
    EXPECT_NEAR(entry.ToVector2().x, trap->transform().position().x, 0.01f) << "the prop's position";
    EXPECT_NEAR(entry.ToEulerAngle().z, 30.0f, 0.01f) << "the door's angle";
    trap->RecordChanges(frame);
    EXPECT_EQ(frame.pList.size(), 1u) << "no turn since";

    door->transform().setEulerAngles({0, 0, 0.0f});
    SolutionPlayback other = entry;
    // An entry carries the index of the obstacle it belongs to. One meant for the neighbour must
    // leave this door at 0 degrees, and the door's own entry then turns it to 30.
    other.i = trap->index + 1;
    trap->Playback(other);
    EXPECT_NEAR(door->transform().eulerAngles().z, 0.0f, 1e-3f);
    trap->Playback(entry);
    EXPECT_NEAR(door->transform().eulerAngles().z, 30.0f, 0.01f);
}

TEST_F(MechanicalProps, ASeeSawRecordsItsPlankPosition) {
    LevelData data = OpenCave();
    Obstacle seeSaw = Make(ObstacleType::SeeSaw, {20.0f, 45.0f});
    seeSaw.offset = 0.0f;
    seeSaw.length = 6.0f;
    data.obstacles.push_back(seeSaw);
    Build(data);
    auto* saw = PropAt<SeeSawScript>(0);
    SolutionPlaybackFrame frame;
    // Far enough from the plank's real angle that RecordChanges sees a turn and writes an entry.
    saw->lastRotation = 90.0f;
    saw->RecordChanges(frame);
    ASSERT_EQ(frame.pList.size(), 1u);
    EXPECT_NEAR(frame.pList[0].ToVector2().x, saw->door()->transform().position().x, 0.01f);
    const glm::vec3 pin = saw->transform().position();
    // An offset of 0 pins the plank at its end, so its middle lies half of 6, that is 3 units,
    // from the pin. A distance of 0 would mean that the pin had been recorded.
    EXPECT_NEAR(glm::distance(frame.pList[0].ToVector2(), glm::vec2(pin.x, pin.y)), 3.0f, 0.02f) << "not the pin";
    SolutionPlayback moved = frame.pList[0];
    // The entry stores its position in a unit of its own, so the expected place is read back
    // through ToVector2 and not worked out from the 200.
    moved.x += 200;
    saw->Playback(moved);
    EXPECT_NEAR(saw->door()->transform().position().x, moved.ToVector2().x, 0.01f);
    EXPECT_NEAR(saw->transform().position().x, 20.0f, 1e-4f) << "the pin stays";
}

TEST_F(MechanicalProps, PauseFreezesTheDoorAndResumeGivesItsOwnMotionBack) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Cross, {20.0f, 50.0f}));
    Build(data);
    auto* cross = PropAt<CrossScript>(0);
    engine::Rigidbody2D* hub = cross->doorBody();
    ASSERT_NE(hub, nullptr);
    // The spin is set before the pause so that there is motion to hold: the angle must not change
    // for 10 steps, and Resume must then give back the same 90 with no constraint left on the
    // body.
    hub->setAngularVelocity(90.0f);
    cross->Pause();
    EXPECT_TRUE(cross->paused);
    const float angle = cross->door()->transform().eulerAngles().z;
    Steps(10);
    EXPECT_NEAR(cross->door()->transform().eulerAngles().z, angle, 1e-3f) << "frozen with the level";
    cross->Resume();
    EXPECT_FALSE(cross->paused);
    EXPECT_FLOAT_EQ(hub->angularVelocity(), 90.0f);
    EXPECT_EQ(hub->constraints(), engine::RigidbodyConstraints2D::None);
}

TEST_F(MechanicalProps, BlastsTurnDoorsWithoutCountingAsBarrels) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Trapdoor, {20.0f, 50.0f}));
    data.obstacles.push_back(Make(ObstacleType::Cross, {5.0f, 60.0f}));
    data.obstacles.push_back(Make(ObstacleType::SeeSaw, {35.0f, 60.0f}));
    Build(data);
    engine::GameObject* bombObject = engine.scene().CreateObject("Bomb");
    auto* bomb = bombObject->AddComponent<BombScript>();
    // GetComponent with the base type finds the trap door, the cross and the see-saw alike, so one
    // loop covers all three.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* prop = ObjectAt(i)->GetComponent<TrapDoorScript>();
        // Resume gives back the motion held during a pause, so it has to come before the
        // velocities are set to zero. In the other order the check below could take old motion for
        // the push of the blast.
        prop->Resume();
        engine::Rigidbody2D* body = prop->doorBody();
        body->setAngularVelocity(0.0f);
        body->setVelocity({0, 0});
        // Just below one end, so the push turns the door.
        const glm::vec3 end = prop->door()->transform().position() + prop->door()->transform().right() * 2.0f;
        bombObject->transform().setPosition(end - glm::vec3(0, 1, 0));
        prop->BombDidExplode(*bomb);
        // A blast may shift the door, turn it, or both, depending on its pin, so the two speeds
        // are added and the sum must be more than a trace.
        EXPECT_GT(glm::length(body->velocity()) + std::fabs(body->angularVelocity()), 0.1f) << i;
        // A bomb right at the hinge and door ends: no division by zero.
        bombObject->transform().setPosition(prop->transform().position());
        prop->BombDidExplode(*bomb);
        EXPECT_TRUE(std::isfinite(body->velocity().x) && std::isfinite(body->angularVelocity())) << i;
    }
    EXPECT_EQ(CountTasks(tasks, TaskTypeEnum::ExplodeBarrel), 0);
}

// --- Bumper --------------------------------------------------------------

TEST_F(MechanicalProps, ABumperThrowsAPropAlongItsUpAxisOnceAndSettlesBack) {
    // The tilted case shows that the throw follows the bumper's own up axis; with the upright one
    // alone, a throw straight up would pass as well.
    for (const float rotation : {0.0f, 20.0f}) {
        SCOPED_TRACE(rotation);
        LevelData data = OpenCave();
        Obstacle bumper = Make(ObstacleType::Bumper, {20.0f, 40.0f});
        bumper.rotation = rotation;
        data.obstacles.push_back(bumper);
        Obstacle ball = Make(ObstacleType::StoneBall, {20.0f, 46.0f});
        ball.setBallRadius(0.5f);
        data.obstacles.push_back(ball);
        Build(data, 1);
        auto* bumps = ObjectAt(0)->GetComponent<BumperScript>();
        engine::Rigidbody2D* body = PropAt<StoneBallScript>(1)->rigidBody;
        int steps = 0;
        // Runs until the ball's landing sets the bumper off, at most 200 steps, and stops on the
        // very step it fires. The phases below are counted from there.
        while (bumps->state == BumperState::idle && steps < 200) {
            PhysicsSteps(1);
            ++steps;
        }
        ASSERT_EQ(bumps->state, BumperState::growing);
        const glm::vec3 up3 = ObjectAt(0)->transform().up();
        const glm::vec2 up(up3.x, up3.y);
        // The throw is 30 along the bumper's up axis, given at the start of
        // the next step: at least 30 over the mass (the rising plate may add
        // to it), less that step's gravity.
        const glm::vec2 before = body->velocity();
        PhysicsSteps(1);
        const glm::vec2 change = body->velocity() - before;
        EXPECT_GT(glm::dot(change, up), BumperScript::kThrow / body->mass() - 1.0f);
        EXPECT_LT(glm::dot(change, up), 2.5f * BumperScript::kThrow / body->mass());
        // The left side is the part of the change across the axis and the right side half the part
        // along it, so the throw may stray from the axis by about 26 degrees at most.
        EXPECT_LT(std::fabs(up.x * change.y - up.y * change.x), 0.5f * glm::dot(change, up)) << "along the axis";
        // Growing takes 0.1 s, then 0.3 s each to bounce and to shrink.
        PhysicsSteps(4);
        // At 0.02 s a step, growing takes 5 steps: the one that gave the throw and these 4. The
        // bounce and the shrinking take 0.3 / 0.02 = 15 steps each, so every check lands just as a
        // phase ends, with the plate at that phase's last height.
        EXPECT_EQ(bumps->state, BumperState::bouncing);
        EXPECT_FLOAT_EQ(bumps->height, bumps->maxHeight);
        PhysicsSteps(15);
        EXPECT_EQ(bumps->state, BumperState::shrinking);
        EXPECT_FLOAT_EQ(bumps->height, bumps->middleHeight);
        PhysicsSteps(15);
        EXPECT_EQ(bumps->state, BumperState::idle);
        EXPECT_FLOAT_EQ(bumps->height, bumps->minHeight);
    }
}

TEST_F(MechanicalProps, AMinerWalkingOntoABumperIsThrownUp) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Bumper, {20.0f, 40.0f}));
    data.minerItems.push_back(Walker({10.0f, 42.9f}));
    Build(data);
    auto* bumps = ObjectAt(0)->GetComponent<BumperScript>();
    MinerScript* miner = MinerAt(0);
    float highest = 0.0f;
    bool fired = false;
    for (int i = 0; i < 200; ++i) {
        PhysicsSteps(1);
        // Remembered over the loop, because the bumper is back to idle 35 steps after it fires and
        // would look untouched at the end.
        fired = fired || bumps->state != BumperState::idle;
        highest = std::max(highest, miner->transform().position().y);
    }
    EXPECT_TRUE(fired);
    EXPECT_GT(highest, 43.0f) << "well above the plate it walked onto";
}

TEST_F(MechanicalProps, AMinerOnAPlateFlushWithTheSandRisesByTheThrowNotByThePlatesSpeed) {
    // The plate's top lies level with the sand the miner walks on (y 45).
    LevelData data = SandOnFloor(1);
    data.obstacles.push_back(Make(ObstacleType::Bumper, {20.0f, 43.75f}));
    data.minerItems.push_back(Walker({10.0f, 47.9f}));
    Build(data);
    auto* bumps = ObjectAt(0)->GetComponent<BumperScript>();
    MinerScript* miner = MinerAt(0);
    float start = 0.0f, highest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        PhysicsSteps(1);
        // A start of 0 stands for a plate that has not fired yet. The first step on which the
        // bumper is not idle sets the starting height, and from then on the highest point is
        // followed, even after the bumper has gone back to idle.
        if (bumps->state == BumperState::idle && start == 0.0f) continue;
        if (start == 0.0f) start = miner->transform().position().y;
        highest = std::max(highest, miner->transform().position().y);
    }
    ASSERT_GT(start, 0.0f) << "the plate fired";
    // The throw's speed, 30 over a miner's mass, climbs v^2 / 2g against
    // gravity; the plate carries the miner its 4 units first.
    const float v = BumperScript::kThrow / miner->rigidBody->mass();
    const float rise = v * v / (2.0f * GameGlobals::gravity) + (bumps->maxHeight - bumps->minHeight);
    // Thirty percent is allowed either way. Were the plate's own speed added to the throw, the
    // miner would rise well past the upper bound.
    EXPECT_GT(highest - start, 0.7f * rise);
    EXPECT_LT(highest - start, 1.3f * rise);
}

TEST_F(MechanicalProps, ABumperFiresWhileRecordingIntoARecordThatPlaybackFiresAgain) {
    LevelData data = SandOnFloor(3);
    Obstacle bumper = Make(ObstacleType::Bumper, {20.0f, 50.0f});
    data.obstacles.push_back(bumper);
    Build(data, 2);
    auto* bumps = ObjectAt(0)->GetComponent<BumperScript>();
    // Three rows of sand reach y = 55, so this point over the bumper is still filled. It must be
    // open right after BumpNow, before any step has run.
    ASSERT_TRUE(SandAt({20.0f, 54.0f}));
    game->solutions().recorder.BeginRecording();
    bumps->BumpNow();
    EXPECT_FALSE(SandAt({20.0f, 54.0f})) << "the room it springs into";
    const auto& frames = game->solution->sectionList.at(0).playbackFrames;
    int bumpEntries = 0;
    for (const auto& frame : frames)
        for (const SolutionPlayback& entry : frame.pList)
            if (entry.action == PlaybackAction::Bump && entry.i == 0) ++bumpEntries;
    // The bump is entered in the recording during the call itself, once, under the bumper's
    // obstacle index 0.
    EXPECT_EQ(bumpEntries, 1);
    // Touched again while growing, it does not fire twice.
    Steps(1);
    bumps->BumpNow();
    EXPECT_EQ(bumps->state, BumperState::growing);
}

// --- Heavy button --------------------------------------------------------

TEST_F(MechanicalProps, AHeavyButtonHoldsUpABoxOnSandAndDropsWhenTheSandGoes) {
    LevelData data = SandOnFloor(2);
    // Two rows of sand end at y = 50, so a button of radius 1 at 51 just rests on them. Its top is
    // at 52, and the box, 2 high about 53.2, starts a fifth of a unit above it.
    Obstacle button = Make(ObstacleType::HeavyButton, {20.0f, 51.0f});
    button.length = 4.0f;
    button.radius = 1.0f;
    data.obstacles.push_back(button);
    Obstacle box = Make(ObstacleType::WoodBox, {20.0f, 53.2f});
    box.length = 2.0f;
    box.setHeight(2.0f);
    data.obstacles.push_back(box);
    Build(data);
    auto* heavy = PropAt<HeavyButtonScript>(0);
    EXPECT_EQ(heavy->buttonIndex, 0);
    ASSERT_NE(heavy->midCube, nullptr);
    EXPECT_FLOAT_EQ(heavy->midCube->transform().localScale().x, 4.0f);
    // The end cylinders sit half the length from the middle, 4 / 2 = 2, and are as wide as the
    // button is thick, twice the radius of 1.
    EXPECT_FLOAT_EQ(heavy->leftCylinder->transform().localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(heavy->rightCylinder->transform().localScale().x, 2.0f);
    // No menu button of that index: white, darkened.
    EXPECT_EQ(heavy->midCube->GetComponent<engine::Renderer>()->material().color, glm::vec4(0.7f));
    Steps(100);
    const float held = heavy->transform().position().y;
    EXPECT_NEAR(held, 51.0f, 0.3f) << "resting on the sand under the box";
    const float boxHeld = ObjectAt(1)->transform().position().y;
    // Radius 1 and half of the box's height add up to 2 units between the middles; 1.5 leaves room
    // for settling.
    EXPECT_GT(boxHeld, held + 1.5f);

    game->cutter().CutBoxHoleAt({20.0f, 47.5f}, {12.0f, 6.0f}, 0.0f, false);
    Steps(100);
    // The cut is 6 high about 47.5, so its bottom is at 44.5, and a button of radius 1 comes to
    // rest on it at 45.5.
    EXPECT_NEAR(heavy->transform().position().y, 45.5f, 0.2f) << "it drops to the floor of the hole";
    EXPECT_LT(ObjectAt(1)->transform().position().y, boxHeld - 4.5f) << "and lets the box down";
}

// --- Turbine -------------------------------------------------------------

TEST_F(MechanicalProps, ATurbineHoldsALightBoardUpInItsStreamAndItsPuffsDie) {
    LevelData data = OpenCave();
    Obstacle board = Make(ObstacleType::Board, {20.0f, 50.0f});
    board.length = 3.0f;
    data.obstacles.push_back(board);
    Build(data, 1);
    engine::GameObject* turbine = engine.scene().engine().prefabs().Instantiate("Turbine", {20.0f, 40.6f, 4.0f});
    ASSERT_NE(turbine, nullptr);
    auto* fan = turbine->GetComponent<TurbineScript>();
    ASSERT_NE(fan, nullptr);
    float lowest = 100.0f;
    // The counter may already have moved when the turbine is made, so the difference is compared:
    // it goes up by one in each of the 150 steps.
    const int counterBefore = fan->counter;
    for (int i = 0; i < 150; ++i) {
        PhysicsSteps(1);
        lowest = std::min(lowest, ObjectAt(0)->transform().position().y);
    }
    // Without the air it would lie on the floor at 40.25.
    EXPECT_GT(lowest, 40.9f) << "it never falls onto the turbine";
    EXPECT_GT(ObjectAt(0)->transform().position().y, 41.5f);
    EXPECT_NEAR(ObjectAt(0)->transform().position().x, 20.0f, 3.0f) << "it stays over the fan";
    EXPECT_EQ(fan->counter - counterBefore, 150);
    // 75 puffs were blown; those that hit something are gone.
    const auto& puffs = turbine->children();
    // The turbine has children besides its puffs, so they are told apart by name. One puff comes
    // every second step, 150 / 2 = 75, and finding fewer means that some have already gone.
    const auto alive =
        std::count_if(puffs.begin(), puffs.end(), [](engine::GameObject* p) { return p->name == "Air Particle"; });
    EXPECT_GT(alive, 0);
    EXPECT_LT(alive, 75);
}

// A level places a turbine as a wall marked with the turbine index; its
// record's rotation aims it, and its stream rolls a ball away along that aim.
TEST_F(MechanicalProps, ALevelsTurbineWallBlowsABallAlongItsAim) {
    LevelData data = OpenCave();
    Obstacle turbine = Make(ObstacleType::Wall, {10.0f, 42.5f});
    turbine.enumIndex = ObstacleTemplateName::kTurbineWall;
    // Unturned, the turbine blows upward; a turn of -90 degrees aims it along the positive x axis,
    // toward the ball.
    turbine.rotation = -90.0f;
    data.obstacles.push_back(turbine);
    Obstacle ball = Make(ObstacleType::StoneBall, {15.0f, 41.5f});
    ball.setBallRadius(1.5f);
    data.obstacles.push_back(ball);
    Obstacle wall = Make(ObstacleType::Wall, {30.0f, 60.0f});
    data.obstacles.push_back(wall);
    Build(data);
    engine::GameObject* fan = ObjectAt(0);
    ASSERT_NE(fan->GetComponent<TurbineScript>(), nullptr);
    EXPECT_EQ(fan->transform().localScale(), glm::vec3(1.0f)) << "a wall's length does not stretch it";
    const glm::vec3 up = fan->transform().up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f) << "turned by its record, it blows to the right";
    const float start = ObjectAt(1)->transform().position().x;
    PhysicsSteps(100);
    EXPECT_GT(ObjectAt(1)->transform().position().x, start + 3.0f);
    // An unmarked wall stays a wall of its length.
    EXPECT_EQ(ObjectAt(2)->GetComponent<TurbineScript>(), nullptr);
    // The turbine marked by its index keeps a scale of 1, while this plain wall, with the length
    // that Make gives it, is stretched to 6. Both come from the same obstacle type.
    EXPECT_FLOAT_EQ(ObjectAt(2)->transform().localScale().x, 6.0f);
}

TEST_F(MechanicalProps, APuffThatHitsSandHeadOnGoesAtTheEndOfTheStep) {
    LevelData data = SandOnFloor(4);
    Build(data, 2);
    engine::GameObject* puff = engine.scene().engine().prefabs().Instantiate("AirParticle", {20.0f, 62.0f, 4.0f});
    ASSERT_NE(puff, nullptr);
    auto* air = puff->GetComponent<AirParticleScript>();
    air->Setup({0.0f, -35.0f}, 0.0f);
    engine::Ref<engine::GameObject> ref(puff);
    // The sand ends at y = 60, two units below the puff. The loop ends as soon as the Ref is
    // empty, and the plain pointer must not be used after that.
    for (int i = 0; i < 10 && ref; ++i) Steps(1);
    EXPECT_FALSE(ref) << "straight down into the sand";
}

// --- Board ---------------------------------------------------------------

TEST_F(MechanicalProps, ABoardTakesItsLengthCutsItsRoomAndFloatsLight) {
    LevelData data = SandOnFloor(4);
    Obstacle board = Make(ObstacleType::Board, {20.0f, 50.0f});
    board.length = 12.0f;
    data.obstacles.push_back(board);
    Build(data, 2);
    auto* plank = PropAt<BoardScript>(0);
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(12.0f, 1.0f, 1.0f));
    auto* box = plank->gameObject().GetComponent<engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(box->size().x * plank->transform().localScale().x, 12.0f);
    EXPECT_FLOAT_EQ(box->size().y, 0.5f);
    // The board spans x = 14 to 26 and is half a unit thick, so 25.5 lies in the room cut for it,
    // while the sand one unit above its middle has to stay.
    EXPECT_FALSE(SandAt({25.5f, 50.0f}));
    EXPECT_TRUE(SandAt({20.0f, 51.0f}));
    EXPECT_EQ(plank->rigidBody->collisionDetectionMode(), engine::CollisionDetectionMode2D::Continuous);

    const float mass = plank->rigidBody->mass(), drag = plank->rigidBody->angularDrag();
    engine::GameObject* water = engine.scene().CreateObject("WaterBox");
    auto* pool = water->AddComponent<engine::BoxCollider2D>();
    // The trigger methods are called by hand with a collider that stands for the pool. Mass and
    // drag were read beforehand, because leaving the water has to give back exactly those values.
    plank->OnTriggerEnter2D(*pool);
    EXPECT_FLOAT_EQ(plank->rigidBody->mass(), 1.0f) << "min(12 x 0.1, 1)";
    EXPECT_FLOAT_EQ(plank->rigidBody->angularDrag(), 6.0f);
    plank->OnTriggerExit2D(*pool);
    EXPECT_FLOAT_EQ(plank->rigidBody->mass(), mass);
    EXPECT_FLOAT_EQ(plank->rigidBody->angularDrag(), drag);
}

// --- Stone ball ----------------------------------------------------------

TEST_F(MechanicalProps, AStoneBallBuriedInSandHangsUntilDugFreeAndCountsOneDrop) {
    LevelData data = SandOnFloor(6);
    Obstacle ball = Make(ObstacleType::StoneBall, {20.0f, 62.0f});
    ball.setBallRadius(0.5f);
    data.obstacles.push_back(ball);
    Build(data);
    auto* stone = PropAt<StoneBallScript>(0);
    Steps(50);
    EXPECT_TRUE(stone->isSurroundedBySand);
    // While sand surrounds the ball its body is taken out of the simulation, which is why it does
    // not sink at all in 50 steps. Digging has to switch the body on again.
    EXPECT_FALSE(stone->rigidBody->simulated());
    EXPECT_NEAR(stone->transform().position().y, 62.0f, 1e-3f);
    // A shaft down to the rock under it.
    game->cutter().CutRoundedLine({20.0f, 62.0f}, {20.0f, 41.0f}, 1.5f, false);
    Steps(150);
    EXPECT_FALSE(stone->isSurroundedBySand);
    EXPECT_LT(stone->transform().position().y, 42.0f);
    EXPECT_FALSE(stone->canTrack);
    EXPECT_EQ(CountTasks(tasks, TaskTypeEnum::DropBoulder), 1);
    // Lifted back up for a second fall. The first drop has turned canTrack off, so this one must
    // not be reported.
    stone->rigidBody->setPosition({20.0f, 60.0f});
    Steps(100);
    EXPECT_EQ(CountTasks(tasks, TaskTypeEnum::DropBoulder), 1) << "one drop per ball";
}

// --- Arc wall ------------------------------------------------------------

TEST(ArcWall, OutlineFollowsTheArcOfItsRadiusAndAngle) {
    const float angle = GJMath::PI / 2;
    const std::vector<glm::vec2> outline = ArcWallScript::Outline(3.0f, angle);
    const int n = ArcWallScript::Segments(angle);
    EXPECT_EQ(n, 15);
    // The outline goes along the outer arc from point 0 to n and comes back along the inner arc
    // from n + 1 to 2n + 1, which makes 2 * 15 + 2 = 32 points. Outer point l therefore faces
    // inner point 2n + 1 - l. The wall is 0.6 thick to either side of the radius, giving 3.6 and
    // 2.4.
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(2 * n + 2));
    for (int l = 0; l <= n; ++l) {
        EXPECT_NEAR(glm::length(outline[static_cast<std::size_t>(l)]), 3.6f, 1e-4f);
        EXPECT_NEAR(glm::length(outline[static_cast<std::size_t>(2 * n + 1 - l)]), 2.4f, 1e-4f);
    }
    EXPECT_NEAR(outline.front().y, 0.0f, 1e-5f);
    EXPECT_NEAR(outline[static_cast<std::size_t>(n)].x, 0.0f, 1e-5f) << "a quarter turn";
    EXPECT_NEAR(outline[static_cast<std::size_t>(n)].y, 3.6f, 1e-5f);
    const auto mesh = ArcWallScript::BuildMesh(3.0f, angle);
    // With 15 segments this comes to 16 + 10 * 16 = 176 vertices and, on the next line, 36 + 30 *
    // 15 = 486 indices, which is 162 triangles.
    EXPECT_EQ(mesh->vertices().size(), static_cast<std::size_t>(16 + 10 * (n + 1)));
    EXPECT_EQ(mesh->triangles().size(), static_cast<std::size_t>(36 + 30 * n));
    EXPECT_EQ(mesh->Validate(), "");
}

TEST(ArcWall, DegenerateRecordsAreClampedToASimpleOutline) {
    struct Case {
        float radius, angle;
        float builtAngle;
        int segments;
    };
    // Angles of zero or less become 0.05 with a single segment, and one that is too large becomes
    // kMaxAngle. In the last case the angle is fine but the radius of 0.2 is smaller than half the
    // wall's thickness of 0.6, which would put the inner arc on the far side of the centre.
    const Case cases[] = {
        {3.0f, -1.0f, 0.05f, 1},
        {3.0f, 0.0f, 0.05f, 1},
        {3.0f, 100.0f, ArcWallScript::kMaxAngle, 57},
        {0.2f, 1.0f, 1.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.radius) + " " + std::to_string(c.angle));
        EXPECT_FLOAT_EQ(ArcWallScript::ClampAngle(c.angle), c.builtAngle);
        EXPECT_EQ(ArcWallScript::Segments(c.angle), c.segments);
        const auto outline = ArcWallScript::Outline(c.radius, c.angle);
        // The inner arc stays inside the outer one and on the same side.
        for (std::size_t i = outline.size() / 2; i < outline.size(); ++i) EXPECT_GT(glm::length(outline[i]), 0.05f);
        // The first half of the outline is the outer arc, so these are its two ends. Were they to
        // touch at the largest angle, the outline would close on itself and no longer be a simple
        // polygon.
        const glm::vec2 first = outline.front(), last = outline[outline.size() / 2 - 1];
        EXPECT_GT(glm::length(first - last), 0.05f) << "the ends never meet";
    }
}

TEST_F(MechanicalProps, ABuiltArcWallIsASolidCurveThatStopsABall) {
    LevelData data = OpenCave();
    Obstacle arc = Make(ObstacleType::ArcWall, {20.0f, 45.0f});
    arc.radius = 4.0f;
    // For an arc wall the record's length holds the angle in degrees: 180 becomes pi in the
    // script.
    arc.length = 180.0f;
    data.obstacles.push_back(arc);
    Obstacle ball = Make(ObstacleType::StoneBall, {20.0f, 60.0f});
    ball.setBallRadius(0.5f);
    data.obstacles.push_back(ball);
    Build(data);
    auto* wall = ObjectAt(0)->GetComponent<ArcWallScript>();
    ASSERT_NE(wall, nullptr);
    EXPECT_FLOAT_EQ(wall->angle, GJMath::PI);
    auto* collider = ObjectAt(0)->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The collider has to take the same outline as the mesh's arc, point for point in number, or
    // the ball would meet a different shape from the one shown.
    EXPECT_EQ(collider->points().size(), ArcWallScript::Outline(4.0f, GJMath::PI).size());
    Steps(100);
    // It lands on the top of the dome (outer radius 4.6), not the floor.
    EXPECT_GT(PropAt<StoneBallScript>(1)->transform().position().y, 45.0f + 4.6f - 0.5f);
    // CleanUp lets go of the mesh the wall built for itself and leaves the pointer null.
    wall->CleanUp();
    EXPECT_EQ(wall->mesh, nullptr);
}
