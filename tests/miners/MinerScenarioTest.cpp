/*
 * Plays whole scenes in the cave and checks what the miners do over time: walking, turning,
 * jumping, pushing, falling, burning, punching and passing each other. A test usually waits with
 * Until for one state, notes the time, waits for the next state and compares the difference with
 * the expected delay. Tolerances are a few frames wide, because a change of state is seen only
 * after a full step of 0.02 s. The free functions build caves of their own, one after another, to
 * compare separate runs.
 */
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "tests/miners/MinerCaveFixture.h"

using namespace minertest;

TEST_F(MinerCave, WalksThenTurnsAtAWallIn03Seconds) {
    Floor();
    Block(10.0f, 0.0f, 12.0f, 10.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::walking; }, 5), 0);
    const float x0 = m->Position().x;
    ASSERT_GE(Until([&] { return m->state == MinerState::turning; }, 300), 0);
    EXPECT_GT(m->Position().x, x0 + 5.0f);
    EXPECT_LT(m->Position().x, 10.0f);
    const double turnStart = Now();
    ASSERT_GE(Until([&] { return m->state != MinerState::turning; }, 100), 0);
    EXPECT_EQ(m->state, MinerState::walking);
    // A tolerance of 0.021 is one frame of 0.02 s plus room for rounding.
    EXPECT_NEAR(Now() - turnStart, 0.3, 0.021);
    EXPECT_FLOAT_EQ(m->dirX, -1.0f);
    EXPECT_FLOAT_EQ(m->turnAngle, -90.0f);
    Frames(50);
    // One second after the turn the body must really move left; the facing checked above could
    // change without it.
    EXPECT_LT(m->rigidBody->velocity().x, -1.0f);
}

TEST_F(MinerCave, JumpsASmallHole) {
    Block(-40.0f, -5.0f, 6.0f, 0.0f);
    Block(8.0f, -5.0f, 40.0f, 0.0f);
    Block(5.0f, -8.0f, 9.0f, -5.0f);  // the hole's bottom, 5 deep
    Block(30.0f, 0.0f, 32.0f, 12.0f); // the far wall the jump looks for
    MinerScript* m = Spawn(0.0f, 0.0f);
    bool jumped = false;
    for (int i = 0; i < 250; ++i) {
        Frames(1);
        jumped = jumped || m->state == MinerState::jumping;
        // Asserted in every frame, so a fall stops the test at once and names the frame, where a
        // check at the end would only show a wrong position.
        ASSERT_GT(m->Position().y, -1.0f) << "fell into the hole at frame " << i;
    }
    EXPECT_TRUE(jumped);
    EXPECT_GT(m->Position().x, 9.0f);
    EXPECT_GT(m->Position().y, -0.5f);
    EXPECT_NE(m->state, MinerState::dead);
}

TEST_F(MinerCave, PushesABoxThenWaits11Seconds) {
    Floor();
    Block(9.0f, 0.0f, 11.0f, 10.0f);
    // Half the size as height puts the box exactly on the floor, so it does not drop or start
    // inside it.
    ObstacleScript* box = Box(4.0f, 0.75f, 1.5f, true, ObstacleType::WoodBox, 4.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::pushing; }, 200), 0);
    EXPECT_EQ(m->pushObstacle.get(), box);
    // The box moves with the miner, which keeps its feet on the floor.
    ASSERT_GE(Until(
                  [&] {
                      EXPECT_EQ(m->state, MinerState::pushing);
                      EXPECT_NEAR(m->Position().y, 0.0f, 0.05f);
                      return box->transform().position().x > 6.0f;
                  },
                  300),
              0);
    // Knocked ahead, the box leaves the miner behind: the push ends by distance.
    box->rigidBody->setVelocity({10.0f, 0.0f});
    // At 10 units per second the box gains up to 0.2 per frame on a standing miner, until the wall
    // at x = 9 stops its centre at 8.25.
    ASSERT_GE(Until([&] { return m->state == MinerState::waiting; }, 25), 0);
    EXPECT_FALSE(m->pushObstacle);
    const double waitStart = Now();
    // waitTimestamp is the time at which the wait ends, not its length, so the start is
    // subtracted.
    EXPECT_NEAR(m->waitTimestamp - waitStart, 1.1, 0.021);
    ASSERT_GE(Until([&] { return m->state != MinerState::waiting; }, 200), 0);
    EXPECT_NEAR(Now() - waitStart, 1.1, 0.041);
    EXPECT_EQ(m->state, MinerState::walking);
    EXPECT_NEAR(m->Position().y, 0.0f, 0.05f);
}

TEST_F(MinerCave, FallsAndLandsAlive) {
    Floor();
    MinerScript* m = Spawn(0.0f, 6.0f);
    // The miner starts 6 above the floor, below the deadly drop of 12.5.
    ASSERT_GE(Until([&] { return m->state == MinerState::falling; }, 10), 0);
    ASSERT_GE(Until([&] { return m->state == MinerState::walking; }, 200), 0);
    EXPECT_NEAR(m->Position().y, 0.0f, 0.1f);
    Frames(300); // past the fall's 5 s death, which the landing cancelled
    EXPECT_NE(m->state, MinerState::dead);
    EXPECT_TRUE(host.deaths.empty());
}

TEST_F(MinerCave, LongFallCrashesAndKillsAtTheImpactOnce) {
    Floor();
    MinerScript* m = Spawn(0.0f, 20.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::crashing; }, 200), 0);
    // From a start at 20 the crash begins once the miner is below about 7.5.
    EXPECT_GT(m->startFallPos.y - m->Position().y, 12.5f);
    EXPECT_GT(m->Position().y, 1.0f); // crashing starts in the air
    ASSERT_GE(Until([&] { return m->state == MinerState::dead; }, 200), 0);
    EXPECT_LT(m->Position().y, 0.5f);
    Frames(300);
    // The 6 s since the death also cover the 5 s fall death, which must not add a second report.
    EXPECT_EQ(host.DeathsOf(m), 1);
}

TEST_F(MinerCave, ShortFallDoesNotCrash) {
    Floor();
    MinerScript* m = Spawn(0.0f, 11.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::falling; }, 10), 0);
    // This stops at the first state after falling. A drop of 11 is under 12.5, so that must be
    // walking; a crash would be caught here.
    ASSERT_GE(Until([&] { return m->state != MinerState::falling; }, 200), 0);
    EXPECT_EQ(m->state, MinerState::walking);
}

TEST_F(MinerCave, BurnsOnLavaAndIsReportedOnce) {
    Floor(-40.0f, 4.0f);
    Block(4.0f, -5.0f, 40.0f, 0.0f, "lava", "LavaPool");
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::dead; }, 300), 0);
    // The lava begins at x = 4; this rules out a death on the plain floor well before it.
    EXPECT_GT(m->Position().x, 3.0f);
    Frames(200); // the body keeps touching the lava
    EXPECT_EQ(host.DeathsOf(m), 1);
}

// A dead monster lies for 2 s, then goes; a burnt one goes when its burn
// ends. Neither death is the player's loss.
TEST_F(MinerCave, MonsterDeathIsNotReportedAndItGoesAway2sLater) {
    Floor();
    MinerScript* monster = Spawn(0.0f, 20.0f, 1.0f, true);
    EXPECT_EQ(monster->gameObject().layer, PhysicsLayer::Monster);
    ASSERT_GE(Until([&] { return monster->state == MinerState::dead; }, 300), 0);
    const double died = Now();
    // The monster is switched off, not destroyed, so its pointer can still be read here.
    ASSERT_GE(Until([&] { return !monster->gameObject().activeSelf(); }, 200), 0);
    EXPECT_NEAR(Now() - died, 2.0, 0.041);
    EXPECT_TRUE(host.deaths.empty());
}

TEST_F(MinerCave, BurntMonsterIsNotReportedAndGoesWhenItsBurnEnds) {
    Floor(-40.0f, 4.0f);
    Block(4.0f, -5.0f, 40.0f, 0.0f, "lava", "LavaPool");
    MinerScript* monster = Spawn(0.0f, 0.0f, 1.0f, true);
    ASSERT_GE(Until([&] { return monster->state == MinerState::dead; }, 300), 0);
    const double burnt = Now();
    ASSERT_GE(Until([&] { return !monster->gameObject().activeSelf(); }, 200), 0);
    // 1.25 s is shorter than the 2 s of an unburnt body, which tells the two ways of going apart;
    // 0.06 allows three frames.
    EXPECT_NEAR(Now() - burnt, 1.25, 0.06);
    EXPECT_TRUE(host.deaths.empty());
}

TEST_F(MinerCave, MonsterPunchKillsAMinerOneSecondLater) {
    Floor();
    MinerScript* miner = Spawn(0.0f, 0.0f, 1.0f);
    // Placed 0.6 ahead and walking the same way, the monster is close to the miner from the first
    // frame.
    MinerScript* monster = Spawn(0.6f, 0.0f, 1.0f, true, 1);
    // The punch is noticed by its pending call, since the miner lives on for another second.
    ASSERT_GE(Until([&] { return miner->IsInvoking(MinerScript::kPunchDeath); }, 200), 0);
    const double punched = Now();
    ASSERT_GE(Until([&] { return miner->state == MinerState::dead; }, 100), 0);
    EXPECT_NEAR(Now() - punched, 1.0, 0.041);
    EXPECT_NE(monster->state, MinerState::dead);
    // Two more seconds beside the living monster must not produce another report.
    Frames(100);
    EXPECT_EQ(host.DeathsOf(miner), 1);
}

namespace {

// Rear miner at x = 0, front miner at x = 2.2, both walking right, each in
// a cave of its own; returns how far the rear one got.
float RearMinerTravel(int rearIndex, int frontIndex) {
    CaveWorld cave;
    cave.Floor();
    MinerScript* rear = cave.Spawn(0.0f, 0.0f, 1.0f, false, rearIndex);
    cave.Spawn(2.2f, 0.0f, 1.0f, false, frontIndex);
    // 0.8 s is enough for the slowing to show; the starting gap of 2.2 is already within the 2.8.
    cave.Frames(40);
    return rear->Position().x;
}

std::vector<glm::vec2> RunScriptedCave() {
    CaveWorld cave;
    cave.Floor();
    cave.Block(14.0f, 0.0f, 16.0f, 10.0f);
    cave.Box(5.0f, 0.75f, 1.5f, true);
    std::vector<MinerScript*> miners = {cave.Spawn(0.0f, 0.0f, 1.0f, false, 0), cave.Spawn(-3.0f, 4.0f, 1.0f, false, 1),
                                        cave.Spawn(10.0f, 0.0f, -1.0f, true, 2)};
    // Three positions are added per frame, so sample i belongs to miner i % 3 in frame i / 3:
    // sample 301 is the second miner in frame 100.
    std::vector<glm::vec2> trace;
    for (int i = 0; i < 400; ++i) {
        cave.Frames(1);
        for (MinerScript* m : miners) trace.push_back(m->Position());
    }
    return trace;
}

} // namespace

// Walking the same way within 2.8: the rear miner gives way only when it
// has the lower index.
TEST(MinerPrecedence, RearMinerWithTheLowerIndexSlowsDown) {
    // The two runs differ in the indices alone, so a difference in distance can only come from
    // them.
    const float yielding = RearMinerTravel(0, 1);
    const float keeping = RearMinerTravel(1, 0);
    EXPECT_LT(yielding, keeping - 0.05f);
}

// Miners do not collide: two facing each other walk past one another.
TEST_F(MinerCave, MinersFacingEachOtherPassThrough) {
    Floor();
    MinerScript* a = Spawn(0.0f, 0.0f, 1.0f, false, 0);
    MinerScript* b = Spawn(6.0f, 0.0f, -1.0f, false, 1);
    Frames(150);
    // Each has to get beyond the other's starting point within 3 s, which takes more than 2 units
    // per second and leaves no time for a turn.
    EXPECT_GT(a->Position().x, 6.0f);
    EXPECT_LT(b->Position().x, 0.0f);
}

TEST(MinerDeterminism, SameCaveTwiceGivesTheSamePositionsAtEveryStep) {
    const std::vector<glm::vec2> first = RunScriptedCave();
    const std::vector<glm::vec2> second = RunScriptedCave();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance: the smallest drift in one step would grow in later
        // ones. Asserting stops at the first sample that differs, which is the one worth looking
        // at.
        ASSERT_EQ(first[i].x, second[i].x) << "sample " << i;
        ASSERT_EQ(first[i].y, second[i].y) << "sample " << i;
    }
}
