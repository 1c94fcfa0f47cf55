/*
 * Kills miners by blast, by fall and by direct call, then watches the loose body that takes over
 * from the living one. After death, position and motion are read from the ragdoll's hip and not
 * from the miner's own rigid body. Where a test needs a living miner first, it lets the level run
 * for two steps before the death, then steps on for up to 3 s while the limbs fall and settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/body/Ragdoll.h"
#include "miners/body/RagdollRig.h"
#include "objects/BombScript.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

// A room from x = 0 to 40 with its floor at y = 40 and its roof at y = 65.
LevelText Room(float minerX, int dir, float bombX) {
    LevelText t;
    const char* rock = "222222222222";
    const char* open = "220000000022";
    t.rows = {rock, rock, rock, rock, rock, open, open, open, open,
              open, rock, rock, rock, rock, rock, rock, rock, rock};
    t.Miner(minerX, 40.0f, dir).Prop(static_cast<int>(ObstacleType::Bomb), bombX, 42.0f, 0.0f).Exit(35.0f, 20.0f);
    return t;
}

// Bone 0 is the hip; at() throws if the ragdoll has no bones instead of reading past the end.
engine::Rigidbody2D& Hip(MinerScript& m) { return *m.ragdoll->rigidBodies.at(0).body; }

struct BlastCase {
    const char* name;
    float minerX;
    int dir;
    float bombX;
};

class BlastOnMiner : public ::testing::TestWithParam<BlastCase> {};

TEST_P(BlastOnMiner, ThrowsTheLooseBodyAwayFromTheBombWithinItsJointLimits) {
    const BlastCase& c = GetParam();
    BuiltLevel level(Room(c.minerX, c.dir, c.bombX));
    MinerScript& m = level.Miner(0);
    auto* bomb = level.Prop<BombScript>(0);
    ASSERT_NE(bomb, nullptr);
    level.Frames(2);
    ASSERT_FALSE(m.ragdoll->isLoose());
    bomb->ExplodeNow(false);
    level.Frames(1);
    ASSERT_EQ(m.state, MinerState::dead);
    ASSERT_TRUE(m.ragdoll->isLoose());
    // Makes the direction away from the bomb positive: a miner at 20 gets +1 for a bomb at 14 and
    // -1 for one at 26, so the same comparisons serve both sides.
    const float away = c.minerX > c.bombX ? 1.0f : -1.0f;
    const float startX = Hip(m).position().x;
    EXPECT_GT(Hip(m).velocity().x * away, 1.0f) << "the blast did not push the hip away";

    const auto joints = m.gameObject().GetComponentsInChildren<engine::HingeJoint2D>();
    ASSERT_EQ(joints.size(), 3u);
    float furthest = 0.0f;
    for (int step = 0; step < 150; ++step) {
        level.Frames(1);
        // Keeps the greatest distance reached, as the body may slide or swing back before it
        // rests.
        furthest = std::max(furthest, (Hip(m).position().x - startX) * away);
        for (const engine::HingeJoint2D* joint : joints) {
            // The solver may overshoot a limit by its slop for a step.
            const engine::JointAngleLimits2D limits = joint->limits();
            EXPECT_GE(joint->jointAngle(), limits.min - 3.0f) << joint->gameObject().name << " at step " << step;
            EXPECT_LE(joint->jointAngle(), limits.max + 3.0f) << joint->gameObject().name << " at step " << step;
        }
    }
    EXPECT_GT(furthest, 1.5f) << "the body stayed where it died";
    // The living body is out of play; the limbs carry the figure.
    EXPECT_FALSE(m.rigidBody->simulated());
    // thisRenderer now hangs from the hip, so what is drawn follows the limbs.
    EXPECT_EQ(m.thisRenderer->parent(), &Hip(m).gameObject());
}

// Each bomb is 6 units away and behind the miner's walking direction, mirrored left and right.
INSTANTIATE_TEST_SUITE_P(Sides, BlastOnMiner,
                         ::testing::Values(BlastCase{"bombOnTheLeft", 20.0f, 1, 14.0f},
                                           BlastCase{"bombOnTheRight", 20.0f, -1, 26.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeadMinerFall, AMinerKilledByALongFallFoldsOverAndLiesOnTheFloor) {
    LevelText t;
    const char* rock = "222222222222";
    const char* open = "220000000022";
    // Nine open rows of 5 units put the floor at y = 25, so a miner starting at 60 falls 35.
    t.rows = {rock, rock, rock, rock, open, open, open, open, open,
              open, open, open, open, rock, rock, rock, rock, rock};
    t.Miner(20.0f, 60.0f, 1).Exit(35.0f, 15.0f);
    BuiltLevel level(t);
    MinerScript& m = level.Miner(0);
    ASSERT_GE(level.Until([&] { return m.state == MinerState::dead; }, 300), 0) << Where(m);
    EXPECT_TRUE(level.Lost());
    level.Frames(150);
    const engine::Rigidbody2D& hip = Hip(m);
    // The sign is dropped because the body may fold to either side.
    EXPECT_GT(std::abs(hip.rotation()), 60.0f) << "the body still stands";
    EXPECT_LT(hip.position().y, 25.0f + 1.0f) << "the hip is not down on the floor";
    EXPECT_GT(hip.position().y, 25.0f) << "the hip sank into the floor";
}

TEST(DeadMinerHelmet, FallsOffOnItsOwnAndGoesWithTheMiner) {
    BuiltLevel level(Room(20.0f, 1, 8.0f));
    MinerScript& m = level.Miner(0);
    level.Frames(2);
    ASSERT_EQ(m.helmetRenderer->parent(), m.rotateYObject);
    m.StartDead();
    engine::GameObject* helmet = m.ragdoll->droppedHelmet();
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->parent(), level.game->gameLevel) << "off the miner, but still in the level";
    EXPECT_EQ(m.helmetRenderer->parent(), helmet);
    level.Frames(100);
    // It lies on the floor by itself, not on the head.
    EXPECT_LT(helmet->transform().position().y, 41.0f);
    engine::Ref<engine::GameObject> kept = helmet;
    // The helmet hangs from the level and not from the miner, so the parent link alone would not
    // take it along when the miner is destroyed.
    level.engine.scene().Destroy(&m.gameObject());
    level.Frames(1);
    EXPECT_FALSE(kept);
}

struct HoldCase {
    const char* name;
    const char* hold;
    const char* release;
};

class DeadMinerHeld : public ::testing::TestWithParam<HoldCase> {};

// A paused level and a solution played back both hold the loose limbs.
TEST_P(DeadMinerHeld, HoldsItsLimbsWhereTheyAreUntilLetGo) {
    BuiltLevel level(Room(20.0f, 1, 8.0f));
    MinerScript& m = level.Miner(0);
    level.Frames(2);
    // This is 15 units above the floor, so after the five steps below the limbs are still falling
    // when they are held.
    m.rigidBody->setPosition({20.0f, 55.0f});
    m.StartDead();
    level.Frames(5);
    // The message goes to the miner's object and its children by name, so the rest of the level
    // keeps running while the limbs are held.
    m.gameObject().BroadcastMessage(GetParam().hold);
    const glm::vec2 held = Hip(m).position();
    level.Frames(30);
    // Compared exactly, because a held body must not move at all, not even by a small drift.
    EXPECT_EQ(Hip(m).position(), held);
    m.gameObject().BroadcastMessage(GetParam().release);
    level.Frames(30);
    EXPECT_LT(Hip(m).position().y, held.y - 2.0f) << "the released body did not fall on";
}

INSTANTIATE_TEST_SUITE_P(Holds, DeadMinerHeld,
                         ::testing::Values(HoldCase{"pause", "Pause", "Resume"},
                                           HoldCase{"playback", "StartPlayback", "EndPlayback"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
