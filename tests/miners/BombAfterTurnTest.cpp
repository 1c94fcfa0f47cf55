#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "level/runtime/HeadlessLevelRun.h"
#include "objects/BombScript.h"
#include "objects/BreakableRockScript.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

constexpr float kWallX = 5.0f;
constexpr float kBombX = 17.5f;

// A corridor with its floor at y = 40 from the wall at x = 5 to a drop at
// x = 35 into a lower corridor that leads back to the exit at x = 2.5. A
// bomb lies on the floor against a breakable rock that fills the corridor;
// the blast is what opens the way past the rock's block above the drop.
LevelText BombAgainstRock(float minerX, int dir) {
    LevelText t;
    const char* rock = "222222222222";
    t.rows = {rock,           rock,           rock,           rock, rock, rock, rock, rock, rock,
              "222000000022", "222222222022", "220000000022", rock, rock, rock, rock, rock, rock};
    t.Miner(minerX, 40.0f, dir)
        .Prop(static_cast<int>(ObstacleType::Bomb), kBombX, 42.0f, 0.0f)
        .Prop(static_cast<int>(ObstacleType::BreakableRock), 22.5f, 42.5f, 0.0f)
        .Exit(2.5f, 30.0f);
    return t;
}

// Starting away from the bomb, the miner first turns at the wall; walking
// back he must push the bomb like one met head on: the push ends at the
// rock, the fuse burns, and he leaves the bomb behind him.
TEST(BombPushAfterTurn, TheMinerTurnedAtTheWallPushesTheBombLightsItAndWalksAway) {
    BuiltLevel level(BombAgainstRock(10.0f, -1));
    MinerScript& m = level.Miner(0);
    auto* bomb = level.Prop<BombScript>(0);
    auto* rock = level.Prop<BreakableRockScript>(1);
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(rock, nullptr);

    ASSERT_GE(level.Until([&] { return m.dirX > 0.0f && m.state == MinerState::walking; }, 200), 0) << Where(m);
    EXPECT_LT(m.Position().x, kWallX + 3.0f) << "turned before reaching the wall: " << Where(m);

    bool pushed = false;
    ASSERT_GE(level.Until(
                  [&] {
                      pushed = pushed || (m.state == MinerState::pushing && m.pushObstacle.get() == bomb);
                      return bomb->aboutToExplode;
                  },
                  300),
              0)
        << "the fuse was never lit: " << Where(m);
    EXPECT_TRUE(pushed);
    EXPECT_FALSE(m.pushObstacle);
    const float litAt = m.Position().x;

    ASSERT_GE(level.Until([&] { return bomb->exploding; }, bomb->countStart + 1), 0);
    EXPECT_TRUE(m.IsAlive()) << Where(m);
    EXPECT_LT(m.Position().x, litAt - 3.0f) << "did not walk away from the bomb: " << Where(m);
    EXPECT_FALSE(rock->gameObject().activeSelf()) << "the blast left the rock";
}

struct Start {
    float x;
    int dir;
};

void PrintTo(const Start& s, std::ostream* os) { *os << "x " << s.x << " facing " << s.dir; }

class BombAgainstRockRun : public ::testing::TestWithParam<Start> {};

// Head on or after a turn at the wall, the level ends won.
TEST_P(BombAgainstRockRun, IsWon) {
    const LevelFileReader::Content level = BombAgainstRock(GetParam().x, GetParam().dir).Content();
    const LevelRunResult run = HeadlessLevelRun::Run(level, {}, 40.0);
    EXPECT_EQ(run.result, "won") << run.ToJson();
    EXPECT_EQ(run.dead, 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, BombAgainstRockRun,
                         ::testing::Values(Start{10.0f, 1}, Start{10.0f, -1}, Start{12.5f, -1}), [](const auto& info) {
                             return std::string(info.param.dir > 0 ? "FacingTheBomb" : "FacingTheWall") + "At" +
                                    std::to_string(static_cast<int>(info.param.x * 10));
                         });

} // namespace
