#include <gtest/gtest.h>

#include <string>

#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

// Two corridors (floors at y = 30 and y = 50) joined by a one-cell shaft at
// x 20..25 whose walls are sand or rock; a ladder stands on the shaft's
// floor and reaches exactly to the upper floor's edge.
LevelText ShaftLevel(char wall) {
    const std::string rock = "222222222222", open = "220000000022";
    const std::string shaft = "22" + std::string(4, wall) + "0" + std::string(3, wall) + "22";
    LevelText t;
    t.rows = {rock,  rock, rock, rock, rock, rock, open, open, shaft,
              shaft, open, open, rock, rock, rock, rock, rock, rock};
    t.Prop(26, 22.5f, 30.0f, 20.0f);
    return t;
}

struct ShaftCase {
    const char* name;
    char wall;
    float startX, startY;
    int startDir;
    float exitX, exitY;
};

void PrintTo(const ShaftCase& c, std::ostream* os) { *os << c.name; }

class ShaftLadder : public ::testing::TestWithParam<ShaftCase> {};

// The miner takes the ladder, leaves it on the side of the exit and walks on
// without ever dropping back into the shaft.
TEST_P(ShaftLadder, TheMinerLeavesTheLadderOntoTheFloorBesideIt) {
    const ShaftCase& c = GetParam();
    LevelText text = ShaftLevel(c.wall);
    text.Miner(c.startX, c.startY, c.startDir).Exit(c.exitX, c.exitY);
    BuiltLevel level(text);
    LadderChance::source = [] { return 0.0f; };
    MinerScript& m = level.Miner(0);
    bool climbed = false, fellBack = false;
    const int steps = level.Until(
        [&] {
            climbed = climbed || m.state == MinerState::climbing;
            fellBack = fellBack || m.state == MinerState::crashing ||
                       (climbed && m.state == MinerState::falling && std::fabs(m.Position().x - 22.5f) < 2.0f);
            return level.Won() || level.Lost();
        },
        3000);
    EXPECT_TRUE(climbed);
    EXPECT_FALSE(fellBack) << Where(m);
    EXPECT_TRUE(level.Won()) << steps << " " << Where(m);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShaftLadder,
                         ::testing::Values(ShaftCase{"upSandRight", '1', 5.0f, 30.0f, 1, 35.0f, 50.0f},
                                           ShaftCase{"upSandLeft", '1', 35.0f, 30.0f, -1, 5.0f, 50.0f},
                                           ShaftCase{"upRockRight", '2', 5.0f, 30.0f, 1, 35.0f, 50.0f},
                                           ShaftCase{"upRockLeft", '2', 35.0f, 30.0f, -1, 5.0f, 50.0f},
                                           ShaftCase{"downSand", '1', 5.0f, 50.0f, 1, 35.0f, 30.0f},
                                           ShaftCase{"downRock", '2', 35.0f, 50.0f, -1, 5.0f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a path to follow the side is drawn; either way the miner ends on
// the upper floor on that side.
class ShaftLadderDrawnSide : public ::testing::TestWithParam<float> {};

TEST_P(ShaftLadderDrawnSide, TheMinerStepsOntoTheDrawnSide) {
    LevelText text = ShaftLevel('1');
    text.Miner(5.0f, 30.0f, 1).Exit(60.0f, 80.0f); // an exit out of reach: no path
    BuiltLevel level(text);
    int draws = 0;
    // The first draw takes the ladder, the second picks the side.
    LadderChance::source = [&draws, side = GetParam()] { return draws++ == 0 ? 0.0f : side; };
    MinerScript& m = level.Miner(0);
    bool climbed = false;
    ASSERT_GE(level.Until(
                  [&] {
                      climbed = climbed || m.state == MinerState::climbing;
                      return climbed && m.state == MinerState::walking;
                  },
                  1500),
              0)
        << Where(m);
    level.Frames(50);
    const float side = GetParam() < 0.5f ? -1.0f : 1.0f;
    EXPECT_GT((m.Position().x - 22.5f) * side, 2.5f) << Where(m);
    EXPECT_NEAR(m.Position().y, 50.0f, 0.5f) << Where(m);
    EXPECT_TRUE(m.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Sides, ShaftLadderDrawnSide, ::testing::Values(0.2f, 0.8f));

} // namespace
