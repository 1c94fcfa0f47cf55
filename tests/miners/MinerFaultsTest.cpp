/*
 * Checks how a miner copes with calls that come twice, at an awkward moment or with bad input:
 * overlapping deaths, an exit, a pause or a removal while delayed deaths are pending, and a speed
 * setting out of range. Several tests call the miner's methods directly to force the moment, then
 * step past the longest delay and count what reached the host. The last test needs no cave and
 * checks the layer table and the collision matrix.
 */
#include <cmath>
#include <gmock/gmock.h>

#include "engine/physics/CollisionLayers.h"
#include "miners/MinerSoundScript.h"
#include "miners/sound/MinerSoundPlayer.h"
#include "tests/miners/MinerCaveFixture.h"

using namespace minertest;

TEST_F(MinerCave, DrowningNeitherRevivesNorKillsTwice) {
    Floor();
    MinerScript* m = Spawn(0.0f, 0.0f);
    Frames(2);
    m->StartDead();
    // A late drowning must not replace the dead state, or the calls below could report the death
    // again.
    m->StartDrowning();
    EXPECT_EQ(m->state, MinerState::dead);
    m->StartDrowned();
    m->StartDead();
    EXPECT_EQ(host.DeathsOf(m), 1);

    MinerScript* other = Spawn(10.0f, 0.0f, 1.0f, false, 1);
    Frames(2);
    // The same from the other side: drowned twice, then dead, and the total is still one report.
    other->StartDrowned();
    other->StartDrowned();
    other->StartDead();
    EXPECT_EQ(host.DeathsOf(other), 1);
}

TEST_F(MinerCave, ExitCancelsAPendingPunchButNotTheFallDeath) {
    Floor();
    MinerScript* m = Spawn(0.0f, 0.0f);
    Frames(2);
    m->SchedulePunchDeath();
    m->CheckIfMinerWillExit();
    EXPECT_EQ(m->state, MinerState::exiting);
    // 100 frames are 2 s, past the 1 s delay of a punch death, so a punch left pending would show
    // here.
    Frames(100);
    EXPECT_EQ(m->state, MinerState::exiting);
    EXPECT_TRUE(host.deaths.empty());

    // Separate handles: landing cancels the fall's death, not the punch.
    MinerScript* p = Spawn(10.0f, 4.0f, 1.0f, false, 1);
    ASSERT_GE(Until([&] { return p->state == MinerState::falling; }, 10), 0);
    p->SchedulePunchDeath();
    // Called in mid-air in place of a real landing, to look at the cancelling by itself.
    p->StopFalling();
    EXPECT_FALSE(p->IsInvoking(MinerScript::kFallDeath));
    EXPECT_TRUE(p->IsInvoking(MinerScript::kPunchDeath));
    // 1.2 s, just enough for the punch's 1 s to run out.
    Frames(60);
    EXPECT_EQ(host.DeathsOf(p), 1);
}

TEST_F(MinerCave, PauseFreezesTheFallDeathAndTheBody) {
    MinerScript* m = Spawn(0.0f, 0.0f); // no floor: falls for ever
    ASSERT_GE(Until([&] { return m->state == MinerState::falling; }, 10), 0);
    Frames(100); // 2 s of the 5 s
    scene.RootObjects().front()->BroadcastMessage("Pause");
    const glm::vec2 at = m->Position();
    Frames(400); // 8 s paused
    EXPECT_NE(m->state, MinerState::dead);
    EXPECT_NEAR(m->Position().y, at.y, 1e-3f);
    m->gameObject().BroadcastMessage("Resume");
    // 2 s before the pause and 2.8 s now make 4.8 s, short of the 5 s; the 0.6 s after that bring
    // it to 5.4 s. Had the clock run on during the pause, the miner would have died there.
    Frames(140);
    EXPECT_NE(m->state, MinerState::dead);
    Frames(30);
    EXPECT_EQ(m->state, MinerState::dead);
    EXPECT_EQ(host.DeathsOf(m), 1);
}

TEST_F(MinerCave, ScheduledCallsDieWithTheMiner) {
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_GE(Until([&] { return m->state == MinerState::falling; }, 10), 0);
    m->SchedulePunchDeath();
    m->StartCoroutine(BehaviourTypeCoroutine::TURN, {-1.0f});
    // The fall death, the punch death and a turn coroutine are pending at this point. The 8 s that
    // follow outlast both death delays. The pointer m must not be used after this.
    scene.Destroy(&m->gameObject());
    Frames(400);
    EXPECT_TRUE(host.deaths.empty());
}

TEST_F(MinerCave, AnimationEventsReachOnlyTheSounds) {
    Floor();
    MinerScript* m = Spawn(0.0f, 0.0f);
    const MinerSoundPlayer& sounds = m->minerSoundScript->player();
    ASSERT_FALSE(sounds.clips.pickClips.empty());
    ASSERT_FALSE(sounds.clips.drillClips.empty());
    m->gameObject().SendMessage("Pick");
    EXPECT_THAT(sounds.clips.pickClips, ::testing::Contains(sounds.toolsAudioSource.clip));
    m->gameObject().SendMessage("Drill");
    EXPECT_THAT(sounds.clips.drillClips, ::testing::Contains(sounds.toolsAudioSource.clip));
    // The messages choose a clip but must not advance the miner's own work counters.
    EXPECT_EQ(m->pickCount, 0);
    EXPECT_EQ(m->drillCount, 0);
}

TEST_F(MinerCave, BadMinerSpeedPreferenceKeepsFiniteWalking) {
    Floor();
    host.minerSpeed = -50.0f;
    MinerScript* m = Spawn(0.0f, 0.0f);
    Frames(60);
    // A bad setting is replaced by the neutral factor 1, not clamped to a limit.
    EXPECT_FLOAT_EQ(m->walkingSpeedFactor, 1.0f);
    EXPECT_TRUE(std::isfinite(m->Position().x));
    EXPECT_GT(m->Position().x, 1.0f);
}

TEST_F(MinerCave, HeavyHitKillsThroughTheBodyOnly) {
    Floor();
    MinerScript* m = Spawn(0.0f, 0.0f);
    Frames(2);
    ObstacleScript* rock = Box(0.0f, 6.0f, 1.0f, false, ObstacleType::StoneBall, 10.0f);
    // At 20 units per second the rock drops at least 0.4 per frame and covers the 5.5 below it in
    // about 14 frames, so 60 leave ample room.
    rock->rigidBody->setVelocity({0.0f, -20.0f});
    ASSERT_GE(Until([&] { return m->state == MinerState::dead; }, 60), 0);
    EXPECT_EQ(host.DeathsOf(m), 1);
}

TEST(MinerPhysicsLayers, TableAndMatrix) {
    engine::CollisionLayers layers;
    PhysicsLayer::Install(layers);
    // These numbers are fixed by hand, since the loop over kLayers compares the table with itself
    // and would not notice a renumbered layer.
    EXPECT_EQ(layers.NameToLayer("soil"), 8);
    EXPECT_EQ(layers.NameToLayer("soilCube"), 23);
    EXPECT_EQ(layers.NameToLayer("rock"), 24);
    EXPECT_EQ(PhysicsLayer::GetLayer("no such layer"), -1);
    for (const auto& e : PhysicsLayer::kLayers) EXPECT_EQ(layers.NameToLayer(e.name), e.layer) << e.name;
    for (int other = 0; other < 32; ++other) EXPECT_FALSE(layers.ShouldCollide(PhysicsLayer::Hidden, other)) << other;
    struct Pair {
        int a, b;
        bool collide;
    };
    const Pair pairs[] = {
        {PhysicsLayer::Miner, PhysicsLayer::Soil, true},    {PhysicsLayer::Miner, PhysicsLayer::Rock, true},
        {PhysicsLayer::Miner, PhysicsLayer::Monster, true}, {PhysicsLayer::Miner, PhysicsLayer::Miner, false},
        {PhysicsLayer::Climber, PhysicsLayer::Soil, false}, {PhysicsLayer::Splitter, PhysicsLayer::Miner, false},
        {PhysicsLayer::Splitter, PhysicsLayer::Soil, true}, {PhysicsLayer::Obstacle, PhysicsLayer::Obstacle, true}};
    // Checked in both orders, because a matrix filled on one side alone would pass half of these.
    for (const Pair& p : pairs) {
        EXPECT_EQ(layers.ShouldCollide(p.a, p.b), p.collide) << p.a << "/" << p.b;
        EXPECT_EQ(layers.ShouldCollide(p.b, p.a), p.collide) << p.b << "/" << p.a;
    }
    EXPECT_TRUE(PhysicsLayer::kFootMask.Contains(PhysicsLayer::Soil));
    // The feet must not take another miner for ground.
    EXPECT_FALSE(PhysicsLayer::kFootMask.Contains(PhysicsLayer::Miner));
}
