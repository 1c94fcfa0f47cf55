/*
 * Checks when blood appears, where it lands, how long it lasts and how much of it is kept. A
 * miner's death reaches SplatterManager through StartDead and depends on bloodOn, while the pool
 * tests hand the manager made-up floor contacts through AddSplatter. Its lists run from the oldest
 * at the front to the newest at the back, and the tests pick out splats by that order. bloodOn is
 * shared state that outlives a test, so both fixtures switch it off again in TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EditState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "miners/blood/SplatScript.h"
#include "miners/blood/SplatterManager.h"
#include "miners/blood/SplatterScript.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

LevelText Room() {
    LevelText t;
    const char* rock = "222222222222";
    const char* open = "220000000022";
    t.rows = {rock, rock, rock, rock, rock, open, open, open, open,
              open, rock, rock, rock, rock, rock, rock, rock, rock};
    // The exit at y = 20 lies in solid rock below the floor at y = 40, so the miner cannot reach
    // it and win during a test.
    t.Miner(20.0f, 40.0f, 1).Exit(35.0f, 20.0f);
    return t;
}

class Blood : public ::testing::Test {
public:
    // Must stay above splatter: members are initialised in this order, and the reference needs
    // SplatterManager::instance to be set by then.
    BuiltLevel level{Room()};
    SplatterManager& splatter = *SplatterManager::instance;

    void SetUp() override { level.Frames(2); }
    void TearDown() override { EditState::current.bloodOn = false; }

    // A contact on the floor at x.
    static engine::Collision2D FloorAt(float x) {
        engine::Collision2D c;
        c.contactCount = 1;
        c.contacts[0].point = {x, 40.0f};
        c.contacts[0].normal = {0.0f, 1.0f};
        return c;
    }
};

struct SwitchCase {
    const char* name;
    bool bloodOn;
    std::size_t splats;
    std::size_t bursts;
};

class DeathBlood : public Blood, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DeathBlood, ADyingMinerBleedsOnlyWhileTheSwitchIsOn) {
    EditState::current.bloodOn = GetParam().bloodOn;
    MinerScript& m = level.Miner(0);
    m.StartDead();
    EXPECT_EQ(splatter.splatList.size(), GetParam().splats);
    ASSERT_EQ(splatter.splatterList.size(), GetParam().bursts);
    // Without a burst the lists are empty, and front() below would be undefined.
    if (GetParam().bursts == 0) return;
    SplatterScript& burst = *splatter.splatterList.front();
    EXPECT_EQ(burst.ps->particleCount(), 20);
    // One big splat on the back wall behind the head, the rest scattered around it.
    const SplatScript& big = *splatter.splatList.front();
    EXPECT_EQ(big.size, splatter.wallSplatSize);
    EXPECT_FLOAT_EQ(big.transform().position().z, 6.999f);
    const glm::vec3 head = m.headCollider->transform().position();
    for (const auto& splat : splatter.splatList) {
        const glm::vec3 p = splat->transform().position();
        EXPECT_LE(glm::distance(glm::vec2(p), glm::vec2(head)), 7.5f + 1e-3f);
    }
}

// With blood on, the 11 splats are the big one plus ten scattered ones.
INSTANTIATE_TEST_SUITE_P(Switch, DeathBlood,
                         ::testing::Values(SwitchCase{"on", true, 11, 1}, SwitchCase{"off", false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blood, ThePoolsKeepTheNewest2000SplatsAnd1000Bursts) {
    engine::Ref<SplatScript> first;
    engine::Ref<SplatScript> second;
    engine::Ref<SplatterScript> firstBurst;
    for (int i = 0; i < 2001; ++i) {
        // The contacts run from x = 5 to 25, inside the room, and no step passes, so splats go
        // because the pool is full and not by age.
        splatter.AddSplatter(FloorAt(5.0f + 0.01f * i));
        if (i == 0) {
            first = splatter.splatList.front().get();
            firstBurst = splatter.splatterList.front().get();
        }
        if (i == 1) second = splatter.splatList.back().get();
    }
    EXPECT_EQ(splatter.splatList.size(), 2000u);
    EXPECT_EQ(splatter.splatterList.size(), 1000u);
    EXPECT_FALSE(first) << "the oldest splat is still there";
    // 2001 splats are one too many, so just the first goes and the second moves up to the front.
    EXPECT_TRUE(second);
    EXPECT_FALSE(firstBurst);
    EXPECT_EQ(splatter.splatList.front().get(), second.get());
}

TEST_F(Blood, SplatsGoneWithTheLevelAreDroppedWithoutHarm) {
    for (int i = 0; i < 30; ++i) splatter.AddSplatter(FloorAt(10.0f));
    // A rebuild takes everything the level made, blood included.
    level.game->CleanupLevel();
    level.Frames(1);
    EXPECT_EQ(splatter.liveSplats(), 0u);
    EXPECT_EQ(splatter.liveSplatters(), 0u);
    // The 30 lost splats must not take places from new ones: after 2000 more the pool is exactly
    // full and all its entries are live.
    for (int i = 0; i < 2000; ++i) splatter.AddSplatter(FloorAt(10.0f));
    EXPECT_EQ(splatter.splatList.size(), 2000u);
    EXPECT_EQ(splatter.liveSplats(), 2000u);
    EXPECT_EQ(splatter.splatterList.size(), 1000u);
}

TEST_F(Blood, SplatsFadeOutAndGoAfterFiveSeconds) {
    splatter.AddSplatter(FloorAt(10.0f));
    engine::Ref<SplatScript> splat = splatter.splatList.back().get();
    // 240 steps of 0.02 s are 4.8 s, when the splat is nearly clear but still there; 15 more make
    // 5.1 s, past its end.
    level.Frames(240);
    ASSERT_TRUE(splat);
    EXPECT_LT(splat->color.a, 0.1f);
    level.Frames(15);
    EXPECT_FALSE(splat);
    EXPECT_EQ(splatter.liveSplats(), 0u);
}

TEST_F(Blood, AWallSplatDripsDownHalfItsSizeAFloorSplatStays) {
    EditState::current.bloodOn = true;
    level.Miner(0).StartDead();
    SplatScript& wall = *splatter.splatList.front();
    ASSERT_NE(wall.trn, nullptr);
    const float dripStart = wall.trn->transform().position().y;
    splatter.AddSplatter(FloorAt(10.0f));
    SplatScript& floor = *splatter.splatList.back();
    ASSERT_NE(floor.trn, nullptr);
    const glm::vec3 floorDrip = floor.trn->transform().position();
    // Stops at 4.8 s because wall and floor are plain references to splats that are gone after
    // five seconds.
    level.Frames(240);
    EXPECT_NEAR(wall.trn->transform().position().y, dripStart - wall.size * 0.5f, 0.05f);
    EXPECT_EQ(floor.trn->transform().position(), floorDrip);
}

// Its test builds the level itself, not as a fixture member like Blood, so the switch is already
// set when the level is made.
class HeadKnocks : public ::testing::TestWithParam<bool> {
public:
    void TearDown() override { EditState::current.bloodOn = false; }
};

TEST_P(HeadKnocks, ADeadMinersTumblingHeadBloodiesTheFloorOnlyWithTheSwitchOn) {
    EditState::current.bloodOn = GetParam();
    BuiltLevel level{Room()};
    MinerScript& m = level.Miner(0);
    level.Frames(2);
    // Lifted 15 units above the floor and moving sideways, the body has a fall in which to tumble
    // before its head hits.
    m.rigidBody->setPosition({20.0f, 55.0f});
    m.rigidBody->setVelocity({3.0f, 0.0f});
    m.StartDead();
    level.Frames(100);
    std::size_t floorSplats = 0;
    // A death also leaves splats on the back wall, so a list that is not empty proves nothing
    // here; a zero normal.z picks out the floor ones.
    for (const auto& splat : SplatterManager::instance->splatList)
        if (splat && splat->normal.z == 0.0f) ++floorSplats;
    if (GetParam())
        EXPECT_GT(floorSplats, 0u);
    else
        EXPECT_TRUE(SplatterManager::instance->splatList.empty());
}

INSTANTIATE_TEST_SUITE_P(Switch, HeadKnocks, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "on" : "off"); });

} // namespace
