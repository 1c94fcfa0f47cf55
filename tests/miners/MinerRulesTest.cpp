/*
 * Tests the miners' arithmetic without an engine: drive and jump forces, deadly impacts, bomb
 * ranges, idle probing, the speed setting and the sound frames. The rule functions take plain
 * numbers and return plain values, so tables of input and expected result cover them. Many rows
 * sit on a limit or just beside it, to fix which side counts. The idle probe and the sound
 * controller carry state from step to step, so there the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "miners/MinerPhysicsRules.h"
#include "miners/SoundFrameController.h"
#include "objects/sound/SoundFrame.h"

using R = MinerPhysicsRules;

TEST(MinerDriveForce, Table) {
    struct Case {
        float dirX, angle, v, s;
        bool steep, movable;
        float fx, fy;
    };
    // The first two rows differ in direction alone and give 20 and -20. Rows four and five differ
    // in the movable flag alone, which turns a braking -10 into a push of 4.
    const Case cases[] = {
        {1.0f, 0.0f, 2.0f, 4.0f, false, false, 20.0f, 0.0f}, // flat, speed 2
        {-1.0f, 0.0f, 2.0f, 4.0f, false, false, -20.0f, 0.0f},
        {1.0f, 0.0f, 0.3f, 4.0f, false, false, 30.0f, 0.0f},  // starting from rest
        {1.0f, 0.0f, 4.0f, 4.0f, true, false, -10.0f, 0.0f},  // turned on a too steep roll: c = -2
        {1.0f, 0.0f, 4.0f, 4.0f, true, true, 4.0f, 0.0f},     // ... on a movable body c counts 0.3
        {1.0f, -30.0f, 2.0f, 4.0f, false, false, 0.0f, 0.0f}, // downhill: c = -1.45 clamps to -1
    };
    for (const Case& c : cases) {
        const glm::vec2 f = R::DriveForce(c.dirX, c.angle, c.v, c.s, c.steep, c.movable);
        EXPECT_NEAR(f.x, c.fx, 1e-4f) << c.dirX << " " << c.angle << " " << c.v;
        EXPECT_NEAR(f.y, c.fy, 1e-4f) << c.dirX << " " << c.angle << " " << c.v;
    }
}

TEST(MinerJumpRules, ClassesAndForces) {
    struct Case {
        float headRoom, d1, d2, d3;
        const char* kind;
        float h, v, scale;
    };
    // In row four the first two distances are 1.0 and 1.2, a difference of only 0.2, so it stays a
    // long jump. The last three rows bracket the head room: 1.0 cuts the upward value to 9 / 2.12,
    // about 4.25, while 0.5 and 2.12 leave it at 10.8.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, "long jump", 3.0f, 10.8f, 1.0f},
        {0.0f, 1.0f, 3.0f, 3.0f, "short jump", 0.6f, 9.72f, 0.6f},
        {0.0f, 3.0f, 1.0f, 3.0f, "medium jump", 1.65f, 11.88f, 0.8f},
        {0.0f, 1.0f, 1.2f, 3.0f, "long jump", 3.0f, 10.8f, 1.0f}, // not 0.3 higher than the middle
        {1.0f, 0.0f, 0.0f, 0.0f, "long jump", 2.5f, 9.0f / 2.12f, 1.0f},
        {0.5f, 0.0f, 0.0f, 0.0f, "long jump", 3.0f, 10.8f, 1.0f}, // ceiling too close to count
        {2.12f, 0.0f, 0.0f, 0.0f, "long jump", 3.0f, 10.8f, 1.0f},
    };
    for (const Case& c : cases) {
        const R::Jump j = R::ClassifyJump(c.headRoom, c.d1, c.d2, c.d3, false);
        EXPECT_EQ(j.kind, c.kind) << c.headRoom << " " << c.d1 << " " << c.d2;
        EXPECT_NEAR(j.h, c.h, 1e-4f) << j.kind;
        EXPECT_NEAR(j.v, c.v, 1e-4f) << j.kind;
        EXPECT_FLOAT_EQ(j.velocityScale, c.scale);
    }
    const R::Jump longJump = R::ClassifyJump(0.0f, 0.0f, 0.0f, 0.0f, false);
    const glm::vec2 right = R::JumpForce(longJump, {1.0f, 0.0f}, 0.02f);
    const glm::vec2 left = R::JumpForce(longJump, {-1.0f, 0.0f}, 0.02f);
    // The force is the jump value divided by the time step: 3.0 / 0.02 = 150 across and 10.8 /
    // 0.02 = 540 up. Changing the step changes the force in inverse proportion.
    EXPECT_NEAR(right.x, 150.0f, 1e-3f);
    EXPECT_NEAR(right.y, 540.0f, 1e-3f);
    EXPECT_NEAR(left.x, -150.0f, 1e-3f);
    // With the last flag set, the upward value of the same long jump rises from 10.8 to 13.
    EXPECT_FLOAT_EQ(R::ClassifyJump(0.0f, 0.0f, 0.0f, 0.0f, true).v, 13.0f);
}

TEST(MinerImpactRules, KillThresholdNeverThroughTheFoot) {
    struct Case {
        glm::vec2 impact;
        bool foot, kills;
    };
    // The limit applies to the length of the vector and is exclusive: (15, 20) has length sqrt(225
    // + 400) = 25 and is survived. With the foot flag even 100 does not kill.
    const Case cases[] = {
        {{0.0f, 25.0f}, false, false},
        {{0.0f, 25.01f}, false, true},
        {{15.0f, 20.0f}, false, false}, // length exactly 25
        {{0.0f, 100.0f}, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(R::ImpactKills(c.impact, c.foot), c.kills) << c.impact.y;
}

TEST(MinerImpactRules, HorizontalHalfFloatingQuarter) {
    // A prop of mass 2 moving at (4, 4) straight at the miner: k = 2, p = v * 1.5.
    const glm::vec2 toMiner{1.0f, 1.0f};
    // p is (6, 6); halving the horizontal part gives (3, 6).
    const glm::vec2 impact = R::HitImpact({4.0f, 4.0f}, 2.0f, {0.0f, 0.0f}, toMiner, false);
    EXPECT_NEAR(impact.x, 3.0f, 1e-4f);
    EXPECT_NEAR(impact.y, 6.0f, 1e-4f);
    // Floating quarters the result after the halving: 3 becomes 0.75 and 6 becomes 1.5.
    const glm::vec2 floating = R::HitImpact({4.0f, 4.0f}, 2.0f, {0.0f, 0.0f}, toMiner, true);
    EXPECT_NEAR(floating.x, 0.75f, 1e-4f);
    EXPECT_NEAR(floating.y, 1.5f, 1e-4f);
    // Moving away from the miner hits nothing.
    EXPECT_FLOAT_EQ(glm::length(R::HitImpact({-4.0f, -4.0f}, 2.0f, {0.0f, 0.0f}, toMiner, false)), 0.0f);
}

TEST(MinerBombRules, KillRangeAndClampedForce) {
    // Scale 1, blast radius 5.5: kills below 11, knocks off ladders below 22.
    EXPECT_TRUE(R::BombKills(10.99f, 1.0f, 5.5f));
    // Both ranges exclude their limit: 2 * 5.5 = 11 no longer kills and 4 * 5.5 = 22 no longer
    // knocks off.
    EXPECT_FALSE(R::BombKills(11.0f, 1.0f, 5.5f));
    EXPECT_TRUE(R::BombKnocksOffLadder(21.9f, 1.0f, 5.5f));
    EXPECT_FALSE(R::BombKnocksOffLadder(22.0f, 1.0f, 5.5f));

    struct Case {
        float distance, expected;
    };
    // The force falls off as 300 / distance. Without the clamp the last row would give 30000
    // instead of about 54.5.
    const Case cases[] = {
        {22.0f, 300.0f / 22.0f},
        {5.5f, 300.0f / 5.5f},
        {0.01f, 300.0f / 5.5f}, // clamped to the radius: no huge throw at point blank
    };
    for (const Case& c : cases) {
        const glm::vec2 f = R::BombForce({0.0f, 0.0f}, {c.distance, 0.0f}, 1.0f, 5.5f);
        EXPECT_NEAR(f.x, c.expected, 1e-3f) << c.distance;
        EXPECT_FLOAT_EQ(f.y, 0.0f);
    }
    // At zero distance there is no direction to push in; the result must be zero, not the NaN that
    // normalizing a zero vector would give.
    EXPECT_EQ(R::BombForce({1.0f, 1.0f}, {1.0f, 1.0f}, 1.0f, 5.5f), glm::vec2(0.0f));
}

TEST(MinerIdleProbe, ReversesTwiceThenTiltsInPairs) {
    R::IdleProbe p; // facing right, never probed
    struct Step {
        float dirX, dirY;
    };
    const Step expected[] = {{-1.0f, 0.5f}, {1.0f, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, -0.5f}};
    for (const Step& e : expected) {
        // Each result is the input of the next probe, so the rows are one sequence and cannot be
        // reordered.
        p = R::AfterBlockedProbe(p);
        EXPECT_FLOAT_EQ(p.dirX, e.dirX) << "probe " << p.idleTries;
        EXPECT_FLOAT_EQ(p.dirY, e.dirY) << "probe " << p.idleTries;
    }
    EXPECT_TRUE(p.checkBothSides);
    EXPECT_TRUE(R::IdleSideBlocked(true, 3.4f, false));
    EXPECT_FALSE(R::IdleSideBlocked(true, 3.4f, true));
    // Without the first flag the distance does not count: even 0 is not a blocked side.
    EXPECT_FALSE(R::IdleSideBlocked(false, 0.0f, false));
}

TEST(MinerSpeedPreference, OnlySaneFiniteValues) {
    // Zero yields no factor at all, unlike a bad value, which yields 1. The table must therefore
    // leave 0 out, as its loop dereferences the result unchecked.
    EXPECT_FALSE(R::MinerSpeedFactor(0.0f).has_value());
    struct Case {
        float pref, factor;
    };
    const Case cases[] = {{1.5f, 1.5f},
                          {3.0f, 3.0f},
                          {3.01f, 1.0f},
                          {-2.0f, 1.0f},
                          {1e30f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(*R::MinerSpeedFactor(c.pref), c.factor) << c.pref;
}

TEST(MinerSoundFrame, StoredInHundredthsRoundedUp) {
    struct Case {
        float strength;
        int saved;
    };
    // In single precision 0.05f * 100 is exactly 5 (in double it would round up to 6).
    const Case cases[] = {{0.014f, 2}, {0.5f, 50}, {0.0f, 0}, {0.05f, 5}, {0.15f, 16}, {10.0f, 1000}};
    // 0.014 gives 1.4 and rounds up to 2. In single precision 0.15f * 100 lands a hair above 15,
    // hence 16.
    for (const Case& c : cases) {
        const SoundFrame f(MaterialType::stone, c.strength);
        EXPECT_EQ(f.savedSpeed, c.saved) << c.strength;
        EXPECT_TRUE(f.changed);
    }
    // Built from stored hundredths, 50 reads back as 0.5, and the frame does not count as changed.
    const SoundFrame stored(2, 50);
    EXPECT_FLOAT_EQ(stored.speed, 0.5f);
    EXPECT_FALSE(stored.changed);
}

TEST(MinerSoundFrameController, LoudestSlideWinsTieKeepsLowerMaterial) {
    SoundFrameController c;
    c.SetSpeed(static_cast<int>(MaterialType::wood), 3.0f);
    // Set after wood at the same speed, yet soil wins below: the material decides a tie, not the
    // order of the calls.
    c.SetSpeed(static_cast<int>(MaterialType::soil), 3.0f);
    c.SetSpeed(99, 50.0f); // ignored
    c.SortRollSounds();
    // Had index 99 been accepted, its speed of 50 would have beaten both.
    EXPECT_EQ(c.SlideSoundFrame().materialType, MaterialType::soil);
    c.SetSpeed(static_cast<int>(MaterialType::metal), 4.0f);
    c.SortRollSounds();
    EXPECT_EQ(c.SlideSoundFrame().materialType, MaterialType::metal);
    EXPECT_FLOAT_EQ(c.SlideSoundFrame().speed, 4.0f);
}
