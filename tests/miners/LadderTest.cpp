/*
 * Tests when a miner takes a ladder, to which side he leaves it and how his place along it is
 * worked out. LadderCave joins two floors by a shaft; its tests spawn the miner on one of them and
 * step until his state shows what he did. Where the side matters, LadderChance::source is replaced
 * by a fixed draw, which makes the outcome repeatable. The chance rules and the projection are
 * checked as plain function calls, without a level.
 */
#include <gmock/gmock.h>

#include "miners/motions/StartClimbCoroutine.h"
#include "miners/rules/MinerLadderRules.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

// A corridor on y = 0 and a shaft up to an upper floor (top y = 20), with a
// ladder standing in the shaft.
class LadderCave : public MinerLevel {
public:
    static constexpr float kLadderX = 10.0f;
    static constexpr float kTop = 21.0f;
    engine::GameObject* ladder = nullptr;

    void Build(int way = 0) {
        Floor();
        // The two upper blocks leave a gap from x = 8 to x = 12, so the ladder at x = 10 stands in
        // its middle and ends one unit above the floor at y = 20.
        Block(-40.0f, 15.0f, 8.0f, 20.0f);
        Block(12.0f, 15.0f, 40.0f, 20.0f);
        ladder = Ladder(kLadderX, 0.0f, kTop, way);
    }
    // Runs until the miner has climbed; the highest point it reached.
    float RunAndWatch(MinerScript& m, int frames, bool* climbed = nullptr) {
        // Starts from the present height, so the result is never below where the miner began. The
        // climbed flag is only ever set to true; the caller has to clear it first.
        float top = m.Position().y;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            top = std::max(top, m.Position().y);
            if (climbed && m.state == MinerState::climbing) *climbed = true;
        }
        return top;
    }
};

struct LeaveCase {
    const char* name;
    float exitX;
    float draw; // the random draw: below 0.5 would send the miner left
    float expectedDir;
};

class LeaveTowardsPath : public LadderCave, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTowardsPath, TheMinerClimbsDownAndLeavesOnTheSideOfItsPath) {
    const LeaveCase& c = GetParam();
    Build();
    Exit(c.exitX, 0.0f);
    // Each case's draw points away from its exit: 0.0 alone would send the miner left while the
    // exit is at x = 25, and 0.9 right while it is at x = -5. Only the path can give the expected
    // side.
    LadderChance::source = [d = c.draw] { return d; };
    MinerScript* m = Spawn(2.0f, 20.0f);
    m->ExecutePathFinder(m->Position() + glm::vec2(0.0f, 1.5f), false);
    bool climbed = false;
    // Stepping off with a path to follow, the miner walks at once.
    const int frames = Until(
        [&] {
            // Remembered across steps, because the miner also walks on the upper floor before he
            // reaches the ladder, and that must not count as stepping off.
            climbed = climbed || m->state == MinerState::climbing;
            return climbed && m->state == MinerState::walking;
        },
        600);
    ASSERT_GE(frames, 0) << MinerStateName(m->state) << " at " << m->Position().x << "," << m->Position().y;
    EXPECT_LT(m->Position().y, 2.0f);
    EXPECT_EQ(m->dirX, c.expectedDir);
    // Off the ladder it walks on towards the exit and takes it.
    EXPECT_GE(Until([&] { return !levelHost.exits.empty(); }, 800), 0)
        << MinerStateName(m->state) << " at " << m->Position().x << "," << m->Position().y;
    EXPECT_TRUE(levelHost.deaths.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveTowardsPath,
                         ::testing::Values(LeaveCase{"exitRight", 25.0f, 0.0f, 1.0f},
                                           LeaveCase{"exitLeft", -5.0f, 0.9f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LadderCave, ADownOnlyLadderIsNotClimbedUp) {
    Build(2);
    Block(13.0f, 0.0f, 15.0f, 15.0f); // a wall behind the ladder: it would climb for sure
    MinerScript* m = Spawn(2.0f, 0.0f);
    bool climbed = false;
    const float top = RunAndWatch(*m, 400, &climbed);
    EXPECT_FALSE(climbed);
    EXPECT_LT(top, 3.0f);
}

TEST_F(LadderCave, BothWaysTheSameLadderIsClimbed) {
    // The same wall and start as in the test before; only the ladder's way differs, so it alone
    // accounts for the climb.
    Build(0);
    Block(13.0f, 0.0f, 15.0f, 15.0f);
    MinerScript* m = Spawn(2.0f, 0.0f);
    bool climbed = false;
    RunAndWatch(*m, 400, &climbed);
    EXPECT_TRUE(climbed);
}

// The chance of taking a ladder, rule by rule; later rules win.
struct ChanceCase {
    const char* name;
    MinerLadderRules::ChanceInput in;
    float chance;
};

class LadderChanceRules : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(LadderChanceRules, Chance) { EXPECT_FLOAT_EQ(MinerLadderRules::Chance(GetParam().in), GetParam().chance); }

MinerLadderRules::ChanceInput In(bool last, bool path, float dy, bool past, int way, float dir) {
    MinerLadderRules::ChanceInput in;
    in.isLastLadder = last;
    in.hasPath = path;
    in.pathDy = dy;
    in.canWalkPast = past;
    in.ladderWay = way;
    in.climbDir = dir;
    return in;
}

// Neighbouring rows show which rule wins. The last ladder gives 0, but a path 5 above lifts that
// to 1. A path only 1.5 above gives 0 while the miner can walk past, and 1 once he can't. A ladder
// of way 2 climbed upwards stays at 0 even with the path above and the way ahead blocked.
INSTANTIATE_TEST_SUITE_P(Cases, LadderChanceRules,
                         ::testing::Values(ChanceCase{"plain", In(false, false, 0, true, 0, 1), 0.75f},
                                           ChanceCase{"lastLadder", In(true, false, 0, true, 0, 1), 0.0f},
                                           ChanceCase{"pathAbove", In(true, true, 5, true, 0, 1), 1.0f},
                                           ChanceCase{"pathLevel", In(false, true, 1.5f, true, 0, 1), 0.0f},
                                           ChanceCase{"blockedAhead", In(false, true, 1.5f, false, 0, 1), 1.0f},
                                           ChanceCase{"downOnlyUp", In(false, true, 5, false, 2, 1), 0.0f},
                                           ChanceCase{"downOnlyDown", In(false, false, 0, false, 2, -1), 1.0f},
                                           ChanceCase{"upOnlyDown", In(false, true, -5, false, 1, -1), 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LadderProjection, APointIsPlacedAlongTheRungsClampedToTheEnds) {
    const glm::vec3 bottom{0.0f, 0.0f, 0.0f};
    const glm::vec3 top{0.0f, 10.0f, 0.0f};
    // The sideways offset of 1 doesn't count: height 2 of 10 gives 0.2. Heights -3 and 14 would
    // give -0.3 and 1.4 and are clamped to 0 and 1. In the last check both ends are the same
    // point, where a plain division by the length would be 0 / 0; the answer has to be 0.
    EXPECT_FLOAT_EQ(StartClimbCoroutine::Along({1.0f, 2.0f, 0.0f}, bottom, top), 0.2f);
    EXPECT_FLOAT_EQ(StartClimbCoroutine::Along({0.0f, -3.0f, 0.0f}, bottom, top), 0.0f);
    EXPECT_FLOAT_EQ(StartClimbCoroutine::Along({0.0f, 14.0f, 0.0f}, bottom, top), 1.0f);
    EXPECT_FLOAT_EQ(StartClimbCoroutine::Along({0.0f, 5.0f, 0.0f}, top, top), 0.0f);
}

} // namespace

namespace {

struct SideCase {
    const char* name;
    int level;
    float expectedDir;
};

class LeaveWithoutPath : public LadderCave, public ::testing::WithParamInterface<SideCase> {};

// Without a path the side is drawn (0.6 picks the right); one level always
// sends its miners left.
TEST_P(LeaveWithoutPath, TheSideIsDrawnExceptInTheLevelThatTurnsLeft) {
    levelHost.level = GetParam().level;
    Build();
    LadderChance::source = [] { return 0.6f; };
    MinerScript* m = Spawn(2.0f, 20.0f);
    bool climbed = false;
    const int frames = Until(
        [&] {
            climbed = climbed || m->state == MinerState::climbing;
            // With no path to follow he leaves the ladder in a jump, where the test with a path
            // waits for walking.
            return climbed && m->state == MinerState::jumping;
        },
        600);
    ASSERT_GE(frames, 0) << MinerStateName(m->state);
    EXPECT_EQ(m->dirX, GetParam().expectedDir);
    // The body's turn must agree with the direction: 90 for right, -90 for left. Both cases use
    // the draw 0.6, so only the level number can turn the second one left.
    EXPECT_EQ(m->turnAngle, GetParam().expectedDir * 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveWithoutPath,
                         ::testing::Values(SideCase{"anyLevel", 1, 1.0f}, SideCase{"level1679", 1679, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
