/*
 * Runs bombs in a built level and checks what sets them off: a fuse, a chain from another blast,
 * an impact or a played-back record. Time is counted in physics steps, and the tests read
 * countStart and chainCount from the bomb instead of repeating their values. Most tests check one
 * step before the expected explosion and again on it, which fixes the exact step. An exploded bomb
 * stays in the level, hidden and out of the simulation, so its pointer can still be read.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "BombLevelFixture.h"
#include "core/LevelLayers.h"
#include "core/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "level/solution/SolutionDriver.h"
#include "objects/BombImpact.h"
#include "platform/Vibrator.h"
#include "support/TestSupport.h"

namespace {

// Bombs of the default ball radius 2 (scale 0.8, blast reach 4.4, hole 8.8)
// resting on the floor.
constexpr float kFloorY = 42.0f;

} // namespace

class Bombs : public ::testing::Test, public BombLevel {
protected:
    // Bombs on the floor at the given x.
    void BuildBombs(std::initializer_list<float> xs) {
        // Obstacles are added in the order of the given positions, so BombAt(0) is the bomb at the
        // first x.
        LevelData data = OpenCave();
        for (float x : xs) data.obstacles.push_back(Make(ObstacleType::Bomb, {x, kFloorY}));
        Build(data);
    }
    // Another body touching the bomb, as a contact would report it.
    void Hit(BombScript& bomb, const std::string& otherName, glm::vec2 relativeVelocity, glm::vec2 normal) {
        // Calls the contact handler directly instead of letting bodies collide, which gives the
        // test exact control of speed and normal. The object's name matters, since the impact rule
        // picks its speed limit by name.
        engine::GameObject* other = engine.scene().CreateObject(otherName);
        engine::Collision2D contact;
        contact.collider = other->AddComponent<engine::CircleCollider2D>();
        contact.relativeVelocity = relativeVelocity;
        contact.contactCount = 1;
        contact.contacts[0].normal = normal;
        bomb.OnCollisionEnter2D(contact);
    }
};

// A bomb that has not been lit holds its full count, so countDown equals countStart until
// StartFuse.
TEST_F(Bombs, TakeTheirSizeFromTheBuild) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    EXPECT_FLOAT_EQ(bomb->scale, 0.8f);
    EXPECT_FLOAT_EQ(bomb->BlastReach(), 4.4f);
    EXPECT_EQ(bomb->countDown, bomb->countStart);
    EXPECT_FALSE(bomb->aboutToExplode);
}

TEST_F(Bombs, AMinerThatStopsPushingLightsAFuseThatBurnsItsLengthInPhysicsSteps) {
    // The miner pushes the bomb against the rock step at x = 25, lets go,
    // and walks away out of the blast.
    std::vector<std::string> rows(10, "220000000022");
    // Row 9 is the lowest of the ten open rows, so the extra 2 in it is a block of rock standing
    // on the floor.
    rows[9] = "220000020022";
    rows.insert(rows.end(), 8, "222222222222");
    LevelData data = Cave(rows);
    data.minerItems.push_back(Walker({2.5f, 41.0f}));
    data.obstacles.push_back(Make(ObstacleType::Bomb, {12.0f, kFloorY}));
    Build(data);
    BombScript* bomb = BombAt(0);
    MinerScript* miner = MinerAt(0);

    int step = 0;
    // Stops at the first step in which the fuse is lit; 600 steps are only a limit in case the
    // push never ends.
    for (; step < 600 && !bomb->aboutToExplode; ++step) Steps(1);
    ASSERT_TRUE(bomb->aboutToExplode) << "the push never ended";
    EXPECT_GT(bomb->transform().position().x, 20.0f) << "the miner pushed it";
    // 170 steps have to be too few and the 11 after them enough. The margin is there because the
    // fuse is lit somewhere within a simulated step, not between two steps as in the test with the
    // exact count.
    Steps(170);
    EXPECT_FALSE(bomb->exploding);
    EXPECT_LT(bomb->countDown, bomb->countStart);
    Steps(11);
    EXPECT_TRUE(bomb->exploding);
    EXPECT_FALSE(bomb->aboutToExplode);
    EXPECT_TRUE(miner->IsAlive()) << "it had walked out of reach";
    EXPECT_EQ(bomb->gameObject().layer, LevelLayers::Get("hidden"));
    EXPECT_FALSE(bomb->rigidBody->simulated());
}

TEST_F(Bombs, ALitFuseExplodesAfterExactlyItsLength) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    bomb->StartFuse();
    bomb->StartFuse(); // lighting it again does not start it over
    // Each step takes one off the count, so after countStart - 1 steps it stands at 1 and the next
    // step sets the bomb off. Had the second StartFuse begun again, the total would be the same
    // here, as no step lies between the two calls.
    Steps(bomb->countStart - 1);
    EXPECT_FALSE(bomb->exploding);
    EXPECT_EQ(bomb->countDown, 1);
    Steps(1);
    EXPECT_TRUE(bomb->exploding);
}

TEST_F(Bombs, TheSparkBurnsDownTheWickAndGoesWithTheBomb) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    ASSERT_TRUE(bomb->fuse.spark && bomb->fuse.fuseRend);
    EXPECT_FALSE(bomb->fuse.spark->activeSelf()) << "unlit";
    const glm::vec3 centre = bomb->transform().position();
    // Measures against the centre taken before lighting, which works because the bomb lies at
    // rest. The spark has to come closer to it as the wick burns.
    const auto sparkDistance = [&] { return glm::distance(bomb->fuse.spark->transform().position(), centre); };
    const float wickLength = bomb->fuse.fuseRend->positions().back().y;
    bomb->StartFuse();
    Steps(1);
    EXPECT_TRUE(bomb->fuse.spark->activeSelf());
    const float start = sparkDistance();
    Steps(bomb->countStart / 2);
    EXPECT_LT(sparkDistance(), start);
    EXPECT_LT(bomb->fuse.fuseRend->positions().back().y, wickLength) << "the burnt part is gone";
    // Together with the steps above this is more than a whole fuse, so the bomb has gone off and
    // spark, wick and bomb must all have stopped showing.
    Steps(bomb->countStart);
    EXPECT_FALSE(bomb->fuse.spark->activeSelf());
    EXPECT_FALSE(bomb->fuse.fuseRend->enabled());
    EXPECT_FALSE(bomb->thisRenderer->enabled());
}

TEST_F(Bombs, PausedPhysicsHoldsTheFuse) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    bomb->StartFuse();
    Steps(10);
    game->PausePhysics();
    // 300 frames are longer than a whole fuse, so a count that ran on through the pause would have
    // set the bomb off here.
    Steps(300);
    EXPECT_EQ(bomb->countDown, bomb->countStart - 10);
    EXPECT_FALSE(bomb->exploding);
    game->ResumePhysics();
    // 10 steps were used before the pause, and 10 + (countStart - 11) = countStart - 1, which
    // leaves one step for the explosion.
    Steps(bomb->countStart - 11);
    EXPECT_FALSE(bomb->exploding);
    Steps(1);
    EXPECT_TRUE(bomb->exploding);
}

TEST_F(Bombs, ABlastChainsABombInItsHoleAfterTheDelayOnly) {
    // 5 apart is inside the hole of 8.8; 20 apart is outside it (and 15
    // from the second bomb).
    BuildBombs({5.0f, 10.0f, 25.0f});
    BombScript* first = BombAt(0);
    BombScript* near = BombAt(1);
    BombScript* far = BombAt(2);
    // The blast takes effect within the call: before any step has run, the near bomb is already
    // chain reacting and the far one has been given its speed.
    first->ExplodeNow(false);
    EXPECT_TRUE(near->chainReacting);
    EXPECT_FALSE(far->chainReacting);
    EXPECT_GT(far->rigidBody->velocity().x, 1.0f) << "thrown away from the blast";
    Steps(near->chainCount - 1);
    EXPECT_FALSE(near->exploding);
    Steps(1);
    EXPECT_TRUE(near->exploding);
    // Longer than a fuse, so the far bomb is shown not to have been lit by being thrown, nor set
    // off by the second blast.
    Steps(200);
    EXPECT_FALSE(far->exploding);
    EXPECT_FALSE(far->aboutToExplode);
}

TEST_F(Bombs, ABurningFuseReachedByAChainGoesOffWithTheChain) {
    BuildBombs({5.0f, 10.0f});
    BombScript* lit = BombAt(1);
    lit->StartFuse();
    // After 50 steps most of the fuse is still left, so an explosion after chainCount steps can
    // only come from the chain, which takes over from the fuse.
    Steps(50);
    BombAt(0)->ExplodeNow(false);
    Steps(lit->chainCount - 1);
    EXPECT_FALSE(lit->exploding);
    Steps(1);
    EXPECT_TRUE(lit->exploding);
}

TEST_F(Bombs, AHardLandingSetsItOffAGentleOneDoesNot) {
    LevelData data = OpenCave();
    data.obstacles.push_back(Make(ObstacleType::Bomb, {10.0f, 46.0f}));
    data.obstacles.push_back(Make(ObstacleType::Bomb, {30.0f, 46.0f}));
    Build(data);
    // The two stand 20 apart, outside the hole of 8.8, so the hard landing cannot set off the
    // gentle bomb by a chain.
    BombScript* hard = BombAt(0);
    BombScript* gentle = BombAt(1);
    // The rock floor needs more than 30 head-on.
    hard->rigidBody->setVelocity({0.0f, -40.0f});
    gentle->rigidBody->setVelocity({0.0f, -12.0f});
    Steps(30);
    EXPECT_TRUE(hard->exploding);
    EXPECT_FALSE(gentle->exploding);
    EXPECT_LT(gentle->transform().position().y, 42.5f) << "it did land";
}

TEST_F(Bombs, AChainReactingBombIgnoresHits) {
    BuildBombs({5.0f, 10.0f});
    BombScript* near = BombAt(1);
    BombAt(0)->ExplodeNow(false);
    // Head-on at 60 is three times what a StoneBall needs, so only the running chain can keep the
    // bomb from going off at once.
    Hit(*near, "StoneBall", {0.0f, 60.0f}, {0.0f, 1.0f});
    EXPECT_FALSE(near->exploding);
    Steps(near->chainCount);
    EXPECT_TRUE(near->exploding);
}

// The angle is measured from the contact normal: 0 is head-on and 90 is along the surface.
struct ImpactCase {
    const char* other;
    float speed;
    float degreesOffNormal;
    bool explodes;
};

class BombImpactTable : public ::testing::TestWithParam<ImpactCase> {};

TEST_P(BombImpactTable, HardThingsAndHeadOnHitsNeedLessSpeed) {
    const ImpactCase c = GetParam();
    const float a = c.degreesOffNormal * 3.14159265f / 180.0f;
    // Turns the angle into a velocity whose share along the normal (0, 1) is cos(a) times the
    // speed. The negated velocity is tried as well, because its sign depends on which of the two
    // bodies reports the contact.
    const glm::vec2 velocity = glm::vec2(std::sin(a), std::cos(a)) * c.speed;
    EXPECT_EQ(BombImpact::Explodes(velocity, {0.0f, 1.0f}, c.other), c.explodes)
        << c.other << " at " << c.speed << ", " << c.degreesOffNormal << " degrees";
    EXPECT_EQ(BombImpact::Explodes(-velocity, {0.0f, 1.0f}, c.other), c.explodes) << "either side's view";
}

// Pairs of rows close in on each limit: 20 for a StoneBall, 12 for a Bomb, 30 for RockPoly. At 45
// degrees the Bomb's limit is 12 / cos 45 = 16.97, between 16.5 and 17.5. At 89 degrees the same
// division would give over 1100 for a StoneBall, but the limit stops at 4 x 20 = 80, so 81 is
// enough even at 90 degrees, where the cosine is practically zero.
INSTANTIATE_TEST_SUITE_P(
    Impacts, BombImpactTable,
    ::testing::Values(ImpactCase{"StoneBall", 19.5f, 0.0f, false}, ImpactCase{"StoneBall", 20.5f, 0.0f, true},
                      ImpactCase{"Bomb", 11.5f, 0.0f, false}, ImpactCase{"Bomb", 12.5f, 0.0f, true},
                      ImpactCase{"GoldStone", 12.5f, 0.0f, true}, ImpactCase{"BreakableRock", 12.5f, 0.0f, true},
                      ImpactCase{"RockPoly", 29.0f, 0.0f, false}, ImpactCase{"RockPoly", 31.0f, 0.0f, true},
                      ImpactCase{"SandPoly", 29.0f, 0.0f, false}, ImpactCase{"WoodBox", 31.0f, 0.0f, true},
                      // 45 degrees: about 1.41 times the head-on speed.
                      ImpactCase{"Bomb", 16.5f, 45.0f, false}, ImpactCase{"Bomb", 17.5f, 45.0f, true},
                      // Almost along the surface: never more than four times.
                      ImpactCase{"StoneBall", 79.0f, 89.0f, false}, ImpactCase{"StoneBall", 81.0f, 89.0f, true},
                      ImpactCase{"StoneBall", 81.0f, 90.0f, true}));

TEST_F(Bombs, AnExplodedBombDoesNotGoOffAgain) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    testsupport::LogCapture log;
    // The count is kept for the whole process, so vibrations from earlier tests have to be cleared
    // before it is compared with 1.
    platform::Vibrator::Reset();
    bomb->ExplodeNow(false);
    EXPECT_EQ(platform::Vibrator::count(), 1);
    EXPECT_EQ(platform::Vibrator::lastMilliseconds(), 100) << "a heavy vibration";
    bomb->ExplodeNow(false); // a fire that finishes late
    bomb->ExplodeNow(true);  // a repeated record
    EXPECT_EQ(log.Count("trigger bomb explosion"), 1);
    EXPECT_EQ(platform::Vibrator::count(), 1);
}

TEST_F(Bombs, AnExplosionWhileRecordingIsAnExplodeEntryThatPlaybackSetsOff) {
    // A miner walks to and fro in a pocket out of the blast's reach.
    std::vector<std::string> rows(10, "220000000022");
    // The extra 2 in the two lowest open rows is a wall on the floor; it shuts the miner in at the
    // left, away from the bomb at x = 25.
    rows[8] = rows[9] = "220200000022";
    rows.insert(rows.end(), 8, "222222222222");
    LevelData data = Cave(rows);
    data.minerItems.push_back(Walker({2.5f, 41.0f}));
    data.obstacles.push_back(Make(ObstacleType::Bomb, {25.0f, kFloorY}));
    // A box falling from high up fills the recording's first frames.
    Obstacle box = Make(ObstacleType::WoodBox, {35.0f, 85.0f});
    box.length = 2.0f;
    data.obstacles.push_back(box);
    Build(data);
    BombScript* bomb = BombAt(0);
    game->solutions().recorder.BeginRecording();
    bomb->StartFuse();
    Steps(bomb->countStart - 1);
    // Taken one step before the explosion, to compare with the position in the record; the bomb
    // lies still, so the two may differ by 0.01 at most.
    const glm::vec3 at = bomb->transform().position();
    Steps(1);
    ASSERT_TRUE(bomb->exploding);

    // A copy, because the level is built again below while this recording is still needed for the
    // playback.
    const Solution recorded = *game->solution;
    const auto& frames = recorded.sectionList.at(0).playbackFrames;
    std::vector<std::size_t> explodeFrames;
    // Looks through the entries of all frames for explosions and keeps their frame numbers, so
    // that a second record of the same explosion would be noticed by the size check after the
    // loop.
    for (std::size_t f = 0; f < frames.size(); ++f)
        for (const SolutionPlayback& entry : frames[f].pList)
            if (entry.action == PlaybackAction::Explode) {
                explodeFrames.push_back(f);
                EXPECT_EQ(entry.item, PlaybackItem::obstacle);
                EXPECT_EQ(entry.i, bomb->index);
                EXPECT_NEAR(entry.ToVector2().x, at.x, 0.01f);
                EXPECT_NEAR(entry.ToVector2().y, at.y, 0.01f);
                EXPECT_EQ(frames[f].pList.size(), 1u) << "an event has a frame of its own";
            }
    ASSERT_EQ(explodeFrames.size(), 1u);
    const int explodeStep = static_cast<int>(explodeFrames[0]);
    ASSERT_GT(explodeStep, 10) << "the box's frames come first";
    ASSERT_LT(explodeStep, bomb->countStart - 10) << "steps without changes record nothing";

    game->isRecordingSolution = false;
    Build(data);
    // The second build makes its own bomb, so it has to be fetched anew instead of using the
    // pointer from the recorded run.
    BombScript* replayed = BombAt(0);
    game->solutions().player.BeginPlayback(recorded);
    RunFrames(1); // the playback starts at the end of this frame
    ASSERT_TRUE(game->solutions().player.Started());
    // Only the record sets the bomb off while the playback runs.
    Hit(*replayed, "StoneBall", {0.0f, 60.0f}, {0.0f, 1.0f});
    // The argument tells a record's call from an ordinary one: false is refused while the playback
    // runs, and so is the hit above, although it is well over the limit for a StoneBall.
    replayed->ExplodeNow(false);
    // Stops 2 frames short of the recorded one, where the bomb must still be whole. The 4 that
    // follow end 2 frames past it, so the explosion is known to come at the recorded time, give or
    // take those frames.
    Steps(explodeStep - 2);
    EXPECT_FALSE(replayed->exploding);
    Steps(4);
    EXPECT_TRUE(replayed->exploding);
}

TEST_F(Bombs, AChainOfThreeGoesOffInOrderEachAChainDelayAfterTheOneBefore) {
    // 5 apart: each is in the hole of the one before; the third is 10 from the first.
    BuildBombs({15.0f, 20.0f, 25.0f});
    // Held in place: thrown together they would set each other off by impact.
    for (std::size_t i = 0; i < 3; ++i) BombAt(i)->rigidBody->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    std::vector<int> wentOff(3, -1);
    BombAt(0)->ExplodeNow(false);
    // The check comes before the step, so the number stored is the count of steps since the first
    // blast, 0 for the first bomb. The loop has to reach 2 x chainCount, or the third entry stays
    // at -1.
    for (int step = 0; step <= 40; ++step) {
        for (std::size_t i = 0; i < 3; ++i)
            if (wentOff[i] < 0 && BombAt(i)->exploding) wentOff[i] = step;
        Steps(1);
    }
    const int delay = BombAt(0)->chainCount;
    EXPECT_EQ(wentOff, (std::vector<int>{0, delay, 2 * delay}));
}

// The pitch has to follow 1 + 0.5 x (burnt share)^3, which climbs slowly at first and fastest just
// before the explosion.
TEST_F(Bombs, TheFuseHissRisesAsItBurnsDown) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    ASSERT_NE(bomb->bombSource, nullptr);
    EXPECT_FLOAT_EQ(bomb->bombSource->pitch, 1.0f);
    bomb->StartFuse();
    Steps(bomb->countStart / 2);
    // Ease-out cubic from 1.5 to 1 over what is left: half left is 1 + 0.5 / 8.
    EXPECT_NEAR(bomb->bombSource->pitch, 1.0625f, 0.01f);
    // Leaves one step on the count when countStart is even. For a fuse of 180 steps, for example,
    // that gives 1 + 0.5 x (179 / 180)^3, about 1.492, just above the limit checked.
    Steps(bomb->countStart / 2 - 1);
    EXPECT_GT(bomb->bombSource->pitch, 1.49f);
}

TEST_F(Bombs, TheWickIsARopeOfPointsHeldAtTheirDistances) {
    BuildBombs({20.0f});
    BombScript* bomb = BombAt(0);
    const auto& points = bomb->fuse.points;
    ASSERT_GE(points.size(), 3u);
    EXPECT_NE(points[0]->GetComponent<engine::HingeJoint2D>(), nullptr) << "pinned to the bomb";
    // Starts at 1 because each link is tied to the point before it; the first point has none and
    // hangs on the bomb by its hinge.
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto* link = points[i]->GetComponent<engine::DistanceJoint2D>();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->connectedBody(), points[i - 1]->GetComponent<engine::Rigidbody2D>());
        EXPECT_TRUE(points[i]->GetComponents<engine::Collider2D>().empty()) << "the rope touches nothing";
    }
    // The bomb rolls away; the wick comes along at its length.
    bomb->rigidBody->setVelocity({6.0f, 0.0f});
    Steps(30);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float at = glm::distance(points[i]->transform().position(), points[i - 1]->transform().position());
        const float made =
            glm::distance(points[i]->transform().localPosition(), points[i - 1]->transform().localPosition()) *
            bomb->transform().localScale().x;
        EXPECT_NEAR(at, made, 0.05f);
    }
    // The first point may be at most one unit of the bomb's own scale from its centre, so a hinge
    // that let go while the bomb rolled would show here.
    EXPECT_LT(glm::distance(points[0]->transform().position(), bomb->transform().position()),
              bomb->transform().localScale().x)
        << "still on the bomb";
}
