#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/runtime/HeadlessLevelRun.h"
#include "objects/BreakableRockScript.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

// Miners that walk through a cave with a tool use it on breakable rock by
// themselves: no dig, no playback, only the contacts and probes of play.
namespace {

constexpr int kPickaxe = 32;
constexpr int kJackhammer = 33;
constexpr int kBreakableRock = 13;
const char* kRock = "222222222222";
const char* kOpen = "220000000022";

// A corridor on the floor y = 40, the exit at its far end; a breakable rock
// hangs from the ceiling down to 0.9 above the floor, in the miner's way.
// The tool (if any) lies on the way to it.
LevelText RockAhead(int tool) {
    LevelText t;
    t.rows = {kRock, kRock, kRock, kRock, kRock, kRock, kRock, kRock, "220000002022",
              kOpen, kRock, kRock, kRock, kRock, kRock, kRock, kRock, kRock};
    t.Miner(2.5f, 40.0f, 1).Exit(37.5f, 40.0f);
    if (tool) t.Prop(tool, 12.5f, 41.5f, 0.0f);
    t.Prop(kBreakableRock, 32.5f, 43.4f, 0.0f);
    return t;
}

// A closed corridor on the floor y = 50 over a second one on y = 40 with
// the exit; a breakable rock fills the one cell of floor between them.
LevelText RockUnderfoot(int tool) {
    LevelText t;
    t.rows = {kRock, kRock, kRock, kRock, kRock, kRock, kOpen, kOpen, "222222022222",
              kOpen, kRock, kRock, kRock, kRock, kRock, kRock, kRock, kRock};
    t.Miner(2.5f, 50.0f, 1).Exit(37.5f, 40.0f);
    if (tool) t.Prop(tool, 12.5f, 51.5f, 0.0f);
    t.Prop(kBreakableRock, 22.5f, 47.5f, 0.0f);
    return t;
}

// The two caves need no digging at all: the tool is the way through.
struct PlayCase {
    const char* name;
    LevelText (*cave)(int);
    int tool;
    const char* result;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class ToolCave : public ::testing::TestWithParam<PlayCase> {};

TEST_P(ToolCave, IsWonUntouchedExactlyWhenTheToolOpensTheWay) {
    const PlayCase& c = GetParam();
    const LevelRunResult run = HeadlessLevelRun::Run(c.cave(c.tool).Content(), {}, 60.0);
    EXPECT_EQ(run.result, c.result) << run.ToJson();
    EXPECT_EQ(run.dead, 0) << run.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Runs, ToolCave,
                         ::testing::Values(PlayCase{"pickaxeThroughRockAhead", RockAhead, kPickaxe, "won"},
                                           PlayCase{"jackhammerThroughRockFloor", RockUnderfoot, kJackhammer, "won"},
                                           PlayCase{"noToolAtRockAhead", RockAhead, 0, "running"},
                                           PlayCase{"noToolOnRockFloor", RockUnderfoot, 0, "running"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What one miner did to the one rock of a cave, stepped in the test.
struct Watch {
    int maxPicks = 0;
    int maxDrills = 0;
    bool picked = false;
    bool drilled = false;
    bool turnedBeforeRock = false;
    float rockBrokeAtX = 0.0f;
    float maxX = -100.0f;
    float minY = 100.0f;
};

Watch Play(BuiltLevel& level, BreakableRockScript& rock, int steps) {
    Watch w;
    MinerScript& m = level.Miner(0);
    const float rockX = rock.transform().position().x;
    bool standing = true;
    for (int i = 0; i < steps && !level.Won(); ++i) {
        level.Frames(1);
        w.maxPicks = std::max(w.maxPicks, m.pickCount);
        w.maxDrills = std::max(w.maxDrills, m.drillCount);
        w.picked |= m.state == MinerState::picking;
        w.drilled |= m.state == MinerState::drilling;
        const bool atRock = m.Position().x > rockX - 8.0f && m.Position().x < rockX;
        if (atRock && m.dirX < 0.0f && rock.gameObject().activeSelf()) w.turnedBeforeRock = true;
        if (standing && !rock.gameObject().activeSelf()) {
            standing = false;
            w.rockBrokeAtX = m.Position().x;
        }
        w.maxX = std::max(w.maxX, m.Position().x);
        w.minY = std::min(w.minY, m.Position().y);
    }
    return w;
}

BreakableRockScript& TheRock(BuiltLevel& level) {
    const auto rocks = level.engine.scene().FindObjectsOfType<BreakableRockScript>();
    EXPECT_EQ(rocks.size(), 1u);
    return *rocks.at(0);
}

TEST(PickaxeOnRock, TheMinerPicksTheRockAheadInFiveHitsAndWalksOnThrough) {
    BuiltLevel level(RockAhead(kPickaxe));
    BreakableRockScript& rock = TheRock(level);
    const Watch w = Play(level, rock, 45 * 50);
    EXPECT_TRUE(w.picked);
    EXPECT_EQ(w.maxPicks, 5);
    EXPECT_FALSE(w.drilled);
    EXPECT_FALSE(w.turnedBeforeRock);
    EXPECT_FALSE(rock.gameObject().activeSelf());
    // Broken from where the miner stood facing it, not from its far side.
    EXPECT_LT(w.rockBrokeAtX, rock.transform().position().x - 2.5f);
    EXPECT_TRUE(level.Won()) << Where(level.Miner(0));
    EXPECT_EQ(level.Miner(0).toolType, ToolType::none);
}

TEST(JackhammerOnRock, TheMinerDrillsTheRockFloorInTenHitsAndFallsThrough) {
    BuiltLevel level(RockUnderfoot(kJackhammer));
    BreakableRockScript& rock = TheRock(level);
    const Watch w = Play(level, rock, 45 * 50);
    EXPECT_TRUE(w.drilled);
    EXPECT_EQ(w.maxDrills, 10);
    EXPECT_FALSE(w.picked);
    EXPECT_FALSE(rock.gameObject().activeSelf());
    EXPECT_NEAR(w.rockBrokeAtX, rock.transform().position().x, 2.5f);
    EXPECT_LT(w.minY, 45.0f) << "never fell to the lower corridor";
    EXPECT_TRUE(level.Won()) << Where(level.Miner(0));
    EXPECT_EQ(level.Miner(0).toolType, ToolType::none);
}

// A tool works only where it fits: the pickaxe on rock ahead (higher than
// the miner), the jackhammer on rock below. Elsewhere the rock is a wall or
// a floor like any other, as it is for a miner without a tool.
struct MissCase {
    const char* name;
    LevelText (*cave)(int);
    int tool;
    bool rockAhead;
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class RockStands : public ::testing::TestWithParam<MissCase> {};

TEST_P(RockStands, TheMinerTurnsAtTheRockOrWalksOverIt) {
    const MissCase& c = GetParam();
    BuiltLevel level(c.cave(c.tool));
    BreakableRockScript& rock = TheRock(level);
    const Watch w = Play(level, rock, 30 * 50);
    const glm::vec3 at = rock.transform().position();
    EXPECT_TRUE(rock.gameObject().activeSelf());
    EXPECT_FALSE(w.picked);
    EXPECT_FALSE(w.drilled);
    EXPECT_FALSE(level.Won());
    if (c.rockAhead) {
        EXPECT_TRUE(w.turnedBeforeRock);
        EXPECT_LT(w.maxX, at.x - 2.5f);
    } else {
        EXPECT_GT(w.maxX, at.x + 2.5f) << "did not walk over the rock";
        EXPECT_GT(w.minY, 49.0f) << "sank into the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RockStands,
                         ::testing::Values(MissCase{"noToolAhead", RockAhead, 0, true},
                                           MissCase{"jackhammerAhead", RockAhead, kJackhammer, true},
                                           MissCase{"noToolUnderfoot", RockUnderfoot, 0, false},
                                           MissCase{"pickaxeUnderfoot", RockUnderfoot, kPickaxe, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
