#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

constexpr float kEdgeX = 15.0f;

// A floor at y = 30 that ends at x = 15 in a ledge two cells high; a box
// stands on it between the miner and the edge.
LevelText LedgeLevel(int boxType) {
    const char* rock = "222222222222";
    const char* open = "220000000022";
    const char* drop = "222220000022";
    LevelText t;
    t.rows = {rock, rock, rock, rock, rock, rock, rock, rock, rock,
              rock, open, open, drop, drop, rock, rock, rock, rock};
    t.Miner(3.0f, 30.0f, 1).Prop(boxType, 9.0f, 31.0f, 2.0f).Exit(60.0f, 80.0f);
    return t;
}

class PushOverLedge : public ::testing::TestWithParam<int> {};

// The push ends when the box drops: the miner is left standing at the edge
// while the box falls, instead of being carried over after it.
TEST_P(PushOverLedge, TheMinerStaysAtTheEdgeWhileTheBoxFalls) {
    BuiltLevel level(LedgeLevel(GetParam()));
    MinerScript& m = level.Miner(0);
    auto* box = level.Prop<ObstacleScript>(0);
    ASSERT_NE(box, nullptr);
    bool pushed = false;
    ASSERT_GE(level.Until(
                  [&] {
                      pushed = pushed || m.state == MinerState::pushing;
                      return box->transform().position().y < 25.0f;
                  },
                  600),
              0)
        << Where(m);
    EXPECT_TRUE(pushed);
    EXPECT_EQ(m.state, MinerState::waiting) << Where(m);
    EXPECT_NEAR(m.Position().y, 30.0f, 0.1f) << Where(m);
    EXPECT_LT(m.Position().x, kEdgeX + 0.3f) << Where(m);
    EXPECT_FALSE(m.pushObstacle);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PushOverLedge, ::testing::Values(1, 16), [](const auto& info) {
    return info.param == 1 ? std::string("WoodBox") : std::string("MetalBox");
});

} // namespace
