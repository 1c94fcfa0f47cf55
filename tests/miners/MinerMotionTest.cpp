#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "tests/miners/MinerCaveFixture.h"

using namespace minertest;

namespace {

// One soil cell of the level grid.
constexpr float kCell = 5.0f;

bool Airborne(MinerState s) {
    return s == MinerState::jumping || s == MinerState::falling || s == MinerState::crashing;
}

} // namespace

// Pushing a box along flat ground: the box moves with the miner, which stays
// on the ground. Knocked ahead, the box leaves the miner behind; the push ends
// by distance and the miner waits its 1.1 s standing where it stopped.
struct PushCase {
    const char* name;
    float size;
    float mass;
};

class PushAlongTheFloor : public MinerCave, public ::testing::WithParamInterface<PushCase> {
protected:
    static constexpr float kBoxStart = 4.0f;
    static constexpr float kWall = 20.0f;

    std::pair<MinerScript*, ObstacleScript*> PushFor(float distance) {
        const PushCase& c = GetParam();
        Floor();
        Block(kWall, 0.0f, kWall + 2.0f, 12.0f);
        ObstacleScript* box = Box(kBoxStart, 0.5f * c.size, c.size, true, ObstacleType::WoodBox, c.mass);
        MinerScript* m = Spawn(0.0f, 0.0f);
        EXPECT_GE(Until([&] { return m->state == MinerState::pushing; }, 200), 0);
        EXPECT_EQ(m->pushObstacle.get(), box);
        EXPECT_GE(Until(
                      [&] {
                          EXPECT_EQ(m->state, MinerState::pushing) << "at x " << m->Position().x;
                          EXPECT_NEAR(m->Position().y, 0.0f, 0.05f);
                          return box->transform().position().x - kBoxStart > distance;
                      },
                      900),
                  0);
        return {m, box};
    }
};

TEST_P(PushAlongTheFloor, TheBoxMovesClearlyAndTheWaitHolds) {
    auto [m, box] = PushFor(6.0f);
    ASSERT_FALSE(HasFailure());
    box->rigidBody->setVelocity({10.0f, 0.0f}); // knocked ahead
    ASSERT_GE(Until([&] { return m->state == MinerState::waiting; }, 25), 0);
    EXPECT_FALSE(m->pushObstacle);
    const double waitStart = Now();
    const float waitX = m->Position().x;
    EXPECT_NEAR(m->waitTimestamp - waitStart, 1.1, 0.021);
    ASSERT_GE(Until([&] { return m->state != MinerState::waiting; }, 100), 0);
    EXPECT_NEAR(Now() - waitStart, 1.1, 0.041);
    EXPECT_EQ(m->state, MinerState::walking);
    EXPECT_NEAR(m->Position().x, waitX, 0.3f);
    EXPECT_NEAR(m->Position().y, 0.0f, 0.05f);
}

// Against a wall too high to jump the miner gives the box up and turns.
TEST_P(PushAlongTheFloor, AtATallWallTheMinerGivesUpAndTurns) {
    auto [m, box] = PushFor(kWall - kBoxStart - 0.5f * GetParam().size - 0.1f);
    ASSERT_FALSE(HasFailure());
    ASSERT_GE(Until([&] { return m->state == MinerState::turning; }, 100), 0);
    EXPECT_FALSE(m->pushObstacle);
    EXPECT_TRUE(m->giveUp);
    EXPECT_NEAR(m->Position().y, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PushAlongTheFloor,
                         ::testing::Values(PushCase{"heavyCrate", 1.5f, 4.0f}, PushCase{"woodBox2", 2.0f, 0.44f},
                                           PushCase{"woodBox3", 3.0f, 0.66f}, PushCase{"metalBox2", 2.0f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A small hole: the miner jumps it from its near edge and lands on the far
// side at the height it took off from, a cell or two from the take-off.
struct HoleCase {
    const char* name;
    float width;
};

class SmallHoleJump : public MinerCave, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(SmallHoleJump, LandsBeyondTheHoleAtTheTakeOffHeight) {
    const HoleCase& c = GetParam();
    const float holeStart = 6.0f;
    const float holeEnd = holeStart + c.width;
    Block(-40.0f, -5.0f, holeStart, 0.0f);
    Block(holeEnd, -5.0f, 40.0f, 0.0f);
    Block(holeStart - 1.0f, -10.0f, holeEnd + 1.0f, -5.0f);
    Block(30.0f, 0.0f, 32.0f, 12.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    glm::vec2 takeOff = m->Position();
    ASSERT_GE(Until(
                  [&] {
                      if (m->state == MinerState::jumping) return true;
                      takeOff = m->Position();
                      return false;
                  },
                  200),
              0);
    EXPECT_LT(takeOff.x, holeStart);
    float apex = takeOff.y;
    const int flight = Until(
        [&] {
            apex = std::max(apex, m->Position().y);
            EXPECT_GT(m->Position().y, -1.0f) << "fell into the hole";
            return !Airborne(m->state);
        },
        200);
    ASSERT_GE(flight, 0);
    const glm::vec2 landing = m->Position();
    EXPECT_EQ(m->state, MinerState::walking);
    EXPECT_GT(landing.x, holeEnd + 0.5f);
    EXPECT_NEAR(landing.y, takeOff.y, 0.3f);
    EXPECT_GT(landing.x - takeOff.x, kCell);
    EXPECT_LT(landing.x - takeOff.x, 2.0f * kCell);
    EXPECT_LT(apex - takeOff.y, kCell);
}

INSTANTIATE_TEST_SUITE_P(Holes, SmallHoleJump,
                         ::testing::Values(HoleCase{"twoWide", 2.0f}, HoleCase{"threeWide", 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every kind of jump stays below one cell: the ground ahead picks the kind
// (a long jump over flat ground, a medium one onto a bump 2.4 ahead, a short
// one onto a bump right ahead).
struct ApexCase {
    const char* name;
    float bumpFrom; // ahead of the miner; 0 for none
    float bumpTo;
};

class JumpApex : public MinerCave, public ::testing::WithParamInterface<ApexCase> {};

TEST_P(JumpApex, StaysBelowOneCell) {
    const ApexCase& c = GetParam();
    Floor();
    MinerScript* m = Spawn(0.0f, 0.0f);
    Frames(25);
    ASSERT_EQ(m->state, MinerState::walking);
    const float x = m->Position().x;
    if (c.bumpTo > c.bumpFrom) Block(x + c.bumpFrom, 0.0f, x + c.bumpTo, 1.0f);
    Block(x + 15.0f, 0.0f, x + 17.0f, 20.0f); // the far wall the way-ahead cast needs
    const float takeOffY = m->Position().y;
    m->JumpIfPossibleOtherwiseTurnAround();
    ASSERT_EQ(m->state, MinerState::jumping);
    float apex = takeOffY;
    ASSERT_GE(Until(
                  [&] {
                      apex = std::max(apex, m->Position().y);
                      return !Airborne(m->state);
                  },
                  200),
              0);
    EXPECT_GT(apex - takeOffY, 1.0f);
    EXPECT_LT(apex - takeOffY, kCell);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JumpApex,
                         ::testing::Values(ApexCase{"long", 0.0f, 0.0f}, ApexCase{"medium", 1.9f, 2.9f},
                                           ApexCase{"short", 1.0f, 1.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking off a ledge: a drop of more than 12.5 units kills at the impact,
// a lower one does not.
struct DropCase {
    const char* name;
    float height;
    bool kills;
};

class LedgeDrop : public MinerCave, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LedgeDrop, KillsOnlyAbove125Units) {
    const DropCase& c = GetParam();
    Floor();
    Block(-40.0f, c.height - 2.0f, 3.0f, c.height);
    MinerScript* m = Spawn(0.0f, c.height);
    ASSERT_GE(Until([&] { return m->state == MinerState::falling; }, 100), 0);
    ASSERT_GE(Until([&] { return !Airborne(m->state); }, 200), 0);
    EXPECT_NEAR(m->Position().y, 0.0f, 0.5f);
    Frames(50);
    EXPECT_EQ(m->state == MinerState::dead, c.kills) << MinerStateName(m->state);
    EXPECT_EQ(host.DeathsOf(m), c.kills ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, LedgeDrop,
                         ::testing::Values(DropCase{"oneCell", kCell, false}, DropCase{"twelve", 12.0f, false},
                                           DropCase{"fourteen", 14.0f, true},
                                           DropCase{"fourCells", 4.0f * kCell, true}),
                         [](const auto& info) { return std::string(info.param.name); });
