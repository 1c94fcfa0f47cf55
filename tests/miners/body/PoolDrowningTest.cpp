/*
 * Walks a miner into a pool in a built level and checks the splash, the bubbles, the drowning time
 * and the lost level. The first Until waits for the drowning to begin, which starts the clock; the
 * second runs until death and notes bubbles as they appear in the scene. The miner gets there by
 * its own walk, so the level's layout is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "miners/body/DrowningScript.h"
#include "miners/body/Ragdoll.h"
#include "objects/WaterBoxScript.h"
#include "objects/fluids/BubbleScript.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

// A room whose floor at y = 40 has a water pool 12 wide and 10 deep cut
// into the sand below it; the miner walks in from the left.
LevelText PoolInTheFloor() {
    LevelText t;
    const char* rock = "222222222222";
    const char* open = "220000000022";
    const char* sand = "221111111122";
    t.rows = {rock, rock, rock, rock, rock, open, open, open, open,
              open, sand, sand, sand, sand, rock, rock, rock, rock};
    t.Miner(5.0f, 40.0f, 1).Exit(35.0f, 70.0f);
    // pos is the middle of the pool: at y = 35 with a height of 10 its surface is level with the
    // floor at y = 40, and a length of 12 spans x 14 to 26.
    t.obstacles.push_back({{"type", static_cast<int>(ObstacleType::WaterBox)},
                           {"pos", {{"x", 20}, {"y", 35}}},
                           {"length", 12},
                           {"_height", 10}});
    return t;
}

TEST(PoolDrowning, AMinerWhoWalksIntoAPoolBreathesOutBubblesAndDrownsAfterItsBreath) {
    BuiltLevel level(PoolInTheFloor());
    MinerScript& m = level.Miner(0);
    auto* pool = level.Prop<WaterBoxScript>(0);
    ASSERT_NE(pool, nullptr);
    const auto* splash = pool->fluidCollider->gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(splash, nullptr);
    ASSERT_GE(level.Until([&] { return m.drowningScript->isDrowning(); }, 400), 0) << Where(m);
    EXPECT_GT(splash->particleCount(), 0) << "the plunge made no splash";
    const double dive = engine::Time::time();
    std::vector<double> bubbleTimes;
    std::size_t seen = 0;
    ASSERT_GE(level.Until(
                  [&] {
                      // seen is the highest count so far, and each bubble beyond it is logged with
                      // the present time.
                      const std::size_t now = level.engine.scene().FindObjectsOfType<BubbleScript>().size();
                      for (; seen < now; ++seen) bubbleTimes.push_back(engine::Time::time() - dive);
                      return m.state == MinerState::dead;
                  },
                  400),
              0)
        << Where(m);
    const double died = engine::Time::time() - dive;
    // Below, only rounding is forgiven; above, one whole last gap is allowed because the breath is
    // checked between bubbles.
    EXPECT_GE(died, DrowningScript::kBreath - 1e-6);
    EXPECT_LE(died, DrowningScript::kBreath + DrowningScript::kLastGap);
    ASSERT_GE(bubbleTimes.size(), 3u);
    EXPECT_NEAR(bubbleTimes[0], DrowningScript::kFirstGap, 0.021);
    EXPECT_TRUE(m.ragdoll->isLoose());
    EXPECT_TRUE(level.Lost());
}

} // namespace
