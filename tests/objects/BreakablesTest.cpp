/*
 * Builds small caves through the shared bomb level fixture and checks how rock, gold stones and
 * ice break, and what debris they throw. A blast, a hit, a fall, a cut or a melt is set off
 * directly, then the tests read which props are still active or gone and which bursts are among
 * the level's objects. Some effects show within the call itself; others need physics steps of 0.02
 * seconds. Obstacles are looked up by their index in the level data, so their order there matters.
 * Two tests also record a run, build the same level again and let the playback repeat it.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "BombLevelFixture.h"
#include "core/LevelLayers.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/IAudioOutput.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/PrefabRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/solution/SolutionDriver.h"
#include "objects/BreakableStoneScript.h"
#include "objects/CoinScript.h"
#include "objects/IceBoxScript.h"
#include "objects/debris/SplitterCollider.h"
#include "objects/debris/SplitterPart.h"
#include "objects/debris/SplitterScript.h"

namespace {

// The open cave's rock floor has its top at y = 40; a bomb of ball radius 2
// rests at y = 42, z = 2 (reach 4.4, hole 8.8); rock blocks stand at z = 7.
constexpr glm::vec3 kBomb{20.0f, 42.0f, 2.0f};

// The x of a block at y = 42 that lies `distance` from the bomb, depth counted.
float RockX(float distance) { return kBomb.x + std::sqrt(distance * distance - 25.0f); }

} // namespace

// Shared helpers for the breakable tests: they build ice, find the debris in the level and make up
// contacts, so a collision handler can be called without simulating the collision.
class Breakables : public ::testing::Test, public BombLevel {
protected:
    static Obstacle Ice(glm::vec2 pos, float length) {
        Obstacle ice = Make(ObstacleType::IceBox, pos);
        ice.length = length;
        return ice;
    }
    // A block of ice 5 across resting on the floor, and the first prop's ice.
    IceBoxScript* BuildIceBlock() {
        LevelData data = OpenCave();
        data.obstacles = {Ice({20.0f, 43.0f}, 5.0f)};
        Build(data);
        return PropAt<IceBoxScript>(0);
    }
    // Finds bursts by component and by exact object name, since sand, rock and ice each use a
    // different one. It walks the level's current objects, so a burst that has ended no longer
    // turns up, and an empty result is how the tests see that debris is gone.
    std::vector<SplitterScript*> Bursts(std::string_view name) const {
        std::vector<SplitterScript*> out;
        for (engine::GameObject* o : game->levelObjects.Objects())
            if (auto* burst = o->GetComponent<SplitterScript>(); burst && o->name == name) out.push_back(burst);
        return out;
    }
    // Every fragment body still in the scene.
    int Fragments() { return static_cast<int>(engine.scene().FindObjectsOfType<SplitterPart>(true).size()); }
    // A contact of another collider tagged `tag` hitting `target` at `velocity`.
    engine::Collision2D Hit(const std::string& tag, glm::vec2 velocity, glm::vec2 normal = {0.0f, 1.0f}) {
        engine::GameObject* other = engine.scene().CreateObject("Other");
        other->tag = tag;
        other->transform().setPosition({30.0f, 41.0f, 0.0f});
        engine::Collision2D contact;
        contact.collider = other->AddComponent<engine::CircleCollider2D>();
        contact.relativeVelocity = velocity;
        contact.contactCount = 1;
        contact.contacts[0].normal = normal;
        contact.contacts[0].point = {30.0f, 41.0f};
        return contact;
    }
};

// The limit is the hole's radius, 2 * 4.4 = 8.8, so rocks at 8 and 9 lie on either side of it.
// Depth decides the first one's distance: it is only about 6.24 away in x, and 5 in z makes it 8.
// The second is mirrored to the bomb's left so that the two rocks do not overlap.
TEST_F(Breakables, ARockBreaksWithinTwiceTheReachCountingDepthAndStaysWholeFurther) {
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::Bomb, {kBomb.x, kBomb.y}),
                      Make(ObstacleType::BreakableRock, {RockX(8.0f), 42.0f}),
                      Make(ObstacleType::BreakableRock, {2.0f * kBomb.x - RockX(9.0f), 42.0f})};
    Build(data);
    auto* near = PropAt<BreakableRockScript>(1);
    auto* far = PropAt<BreakableRockScript>(2);
    ASSERT_NEAR(glm::distance(near->transform().position(), kBomb), 8.0f, 0.01f);
    ASSERT_NEAR(glm::distance(far->transform().position(), kBomb), 9.0f, 0.01f);
    // The rocks are checked straight after the call, with no step between, so the breaking has to
    // happen within the explosion itself.
    BombAt(0)->ExplodeNow(false);
    EXPECT_FALSE(near->gameObject().activeSelf());
    EXPECT_TRUE(far->gameObject().activeSelf());
}

TEST_F(Breakables, ABrokenRockBurstsIntoDebrisThatIsGoneWithinItsLife) {
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::BreakableRock, {27.5f, 42.5f})};
    Build(data);
    auto* rock = PropAt<BreakableRockScript>(0);
    EXPECT_EQ(rock->transform().position().z, 7.0f);
    // The hit comes from the rock's left and pushes along +x, which gives the sign of the summed
    // velocity checked below.
    rock->BreakRock({24.0f, 42.0f}, {1.0f, 0.0f});
    EXPECT_FALSE(rock->gameObject().activeSelf());
    const auto bursts = Bursts("RockSplitter");
    ASSERT_EQ(bursts.size(), 1u);
    SplitterScript* burst = bursts[0];
    // ceil(|(5, 5, 8)| * 5)
    ASSERT_EQ(burst->parts.size(), 54u);
    EXPECT_GE(burst->lifeTime, 1.0f);
    EXPECT_LE(burst->lifeTime, 2.0f);
    for (const auto& part : burst->parts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->gameObject().tag, "splitter");
        EXPECT_EQ(part->gameObject().layer, LevelLayers::Get("splitter"));
        EXPECT_GE(part->size, 0.6f);
        EXPECT_LE(part->size, 1.5f);
    }
    // Pushed from the hit, outwards on the far side.
    float pushed = 0.0f;
    // Single fragments may fly either way, so the sum over the burst is tested rather than each
    // velocity.
    for (const auto& part : burst->parts) pushed += part->thisRigidbody->velocity().x;
    EXPECT_GT(pushed, 0.0f);
    EXPECT_EQ(Fragments(), 54);
    // The life is turned into steps and rounded up, with one more for the removal: 1.23 seconds is
    // 61.5 steps, so 62 + 1 = 63. The burst is read before the steps run; afterwards it has left
    // the level and the pointer must not be used.
    Steps(static_cast<int>(std::ceil(burst->lifeTime / 0.02f)) + 1);
    EXPECT_TRUE(Bursts("RockSplitter").empty());
    EXPECT_EQ(Fragments(), 0) << "nothing of the rock is left behind";
}

// A fragment knocks on the surfaces that sound, louder the faster it hits,
// never above full volume.
TEST_F(Breakables, AFragmentKnocksOnSoundingSurfacesLouderWithSpeedUpToFullVolume) {
    // Stands in for the sound device and notes each clip with its volume. It returns kNoPlay, so
    // the caller gets no running sound to stop or adjust later.
    struct Heard : IAudioOutput {
        std::vector<std::pair<std::string, float>> plays;
        int Play(const std::string& clip, float volume, bool, float) override {
            plays.emplace_back(clip, volume);
            return kNoPlay;
        }
        void Stop(int) override {}
        void SetVolume(int, float) override {}
    } heard;
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::BreakableRock, {27.5f, 42.5f})};
    Build(data);
    PropAt<BreakableRockScript>(0)->BreakRock({24.0f, 42.0f}, {1.0f, 0.0f});
    const auto bursts = Bursts("RockSplitter");
    ASSERT_EQ(bursts.size(), 1u);
    struct Case {
        const char* tag;
        float speed;
        const char* clips; // empty: silent
        float volume;      // for a fragment of size 1
    };
    // At size 1 the expected volume is speed / 50, capped at 1: 10 gives 0.2, 30 gives 0.6, and
    // 200 would give 4 but stays at 1. The last two tags stay silent although they hit as fast as
    // the wood does.
    const Case cases[] = {{"stone", 10.0f, "impact_stone_", 0.2f},
                          {"soil", 20.0f, "impact_sand_", 0.4f},
                          {"wood", 30.0f, "impact_wood_", 0.6f},
                          {"metal", 200.0f, "impact_metal_", 1.0f},
                          {"rock", 30.0f, "", 0.0f},
                          {"splitter", 30.0f, "", 0.0f}};
    // The switch is static and outlives this test, so its old value is kept and put back at the
    // end.
    const bool soundWas = PlayerSwitches::soundOn;
    PlayerSwitches::soundOn = true;
    AudioSource::setOutput(&heard);
    std::size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case takes a fragment of its own, so nothing an earlier knock left in one can
        // affect the next. Six cases use parts 0 to 5, and the check with the sound off uses part
        // 6.
        SplitterPart* fragment = bursts[0]->parts.at(next++).get();
        ASSERT_NE(fragment->audioSource, nullptr);
        // Fragments come in sizes from 0.6 to 1.5, and the expected volumes hold for size 1, so
        // the size is fixed here.
        fragment->size = 1.0f;
        engine::GameObject* other = engine.scene().CreateObject("Surface");
        other->tag = c.tag;
        heard.plays.clear();
        fragment->CollisionSound(*other->AddComponent<engine::CircleCollider2D>(), {0.0f, -c.speed});
        if (std::string(c.clips).empty()) {
            EXPECT_TRUE(heard.plays.empty());
            continue;
        }
        ASSERT_EQ(heard.plays.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests the clip's prefix and
        // leaves its ending open.
        EXPECT_EQ(heard.plays[0].first.rfind(c.clips, 0), 0u) << heard.plays[0].first;
        EXPECT_NEAR(heard.plays[0].second, c.volume, 1e-4f);
    }
    PlayerSwitches::soundOn = false;
    heard.plays.clear();
    engine::GameObject* stone = engine.scene().CreateObject("Surface");
    stone->tag = "stone";
    bursts[0]->parts.at(next)->CollisionSound(*stone->AddComponent<engine::CircleCollider2D>(), {0.0f, -30.0f});
    EXPECT_TRUE(heard.plays.empty()) << "nothing sounds with the sound off";
    // The output was given the address of a local object, so it must not keep that pointer once
    // the test has ended.
    AudioSource::setOutput(nullptr);
    PlayerSwitches::soundOn = soundWas;
}

TEST_F(Breakables, ACutThatRemovesSandThrowsCrumbsThatFallAndGo) {
    // Ten rows of cave stand on eight solid rows, with cells 5 high, which puts the floor at y =
    // 40. Rows 8 and 9 hold sand from y = 40 to 50, so the cut along y = 45 runs on the border
    // between them and reaches cells of both.
    std::vector<std::string> rows(10, "220000000022");
    rows[8] = rows[9] = "220111111022";
    rows.insert(rows.end(), 8, "222222222222");
    Build(Cave(rows));
    ASSERT_TRUE(game->cutter().CutRoundedLine({15.0f, 45.0f}, {25.0f, 45.0f}, 2.0f, true));
    // One burst for each sand cell the cut reached.
    const auto bursts = Bursts("Splitter");
    ASSERT_FALSE(bursts.empty());
    ASSERT_FALSE(bursts[0]->parts.empty());
    SplitterPart* crumb = bursts[0]->parts[0].get();
    EXPECT_FALSE(crumb->material) << "crumbs take the level's sand";
    const float startY = crumb->transform().position().y;
    Steps(20);
    EXPECT_LT(crumb->transform().position().y, startY);
    // Together with the 20 steps above this makes 120 steps, or 2.4 seconds. The crumb must not be
    // touched after this, as its burst has gone.
    Steps(100);
    EXPECT_TRUE(Bursts("Splitter").empty());
    // The same line again finds its sand already removed, so the cut reports false.
    EXPECT_FALSE(game->cutter().CutRoundedLine({15.0f, 45.0f}, {25.0f, 45.0f}, 2.0f, false));
    EXPECT_TRUE(Bursts("Splitter").empty()) << "a cut that removes nothing throws nothing";
}

TEST_F(Breakables, AGoldStoneDroppedFromHighBreaksAndFreesItsCoinsFromLowItDoesNot) {
    // Landing head-on needs more than 10: a fall of 5 lands at about 12.6, one of 2 at 8.
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::GoldStone, {10.0f, 47.0f}), Make(ObstacleType::GoldStone, {30.0f, 44.0f})};
    Build(data);
    auto* high = PropAt<BreakableStoneScript>(0);
    auto* low = PropAt<BreakableStoneScript>(1);
    // The coins are copied before the fall, so they can be checked after the stone breaks,
    // whatever happens to the stone's own list.
    const std::vector<engine::Ref<CoinScript>> coins = high->coins;
    ASSERT_EQ(coins.size(), 3u);
    // Both landing speeds fit a gravity of 16: sqrt(2 * 16 * 5) is about 12.6 and sqrt(2 * 16 * 2)
    // is 8. The longer fall takes about 0.8 seconds, so 60 steps, or 1.2 seconds, cover both.
    Steps(60);
    EXPECT_FALSE(high->gameObject().activeSelf());
    EXPECT_EQ(Bursts("RockSplitter").size(), 1u);
    for (const auto& coin : coins) {
        ASSERT_TRUE(coin);
        EXPECT_FALSE(coin->inStone);
        EXPECT_TRUE(coin->gameObject().activeInHierarchy());
        EXPECT_TRUE(coin->rigidBody->simulated());
    }
    EXPECT_TRUE(low->gameObject().activeSelf());
    EXPECT_LT(low->transform().position().y, 42.5f) << "it landed";
    for (const auto& coin : low->coins) EXPECT_TRUE(coin && coin->inStone);
}

// One landing on a level surface, with the verdict expected. The values used come in pairs just
// under and just over a limit: 10 head-on, 20 at half, 40 along the surface.
struct StoneHit {
    float speed;
    float headOn; // |cos| between the hit and the surface normal
    bool breaks;
};

class StoneHits : public ::testing::TestWithParam<StoneHit> {};

TEST_P(StoneHits, AFlatHitNeedsMoreSpeed) {
    const StoneHit c = GetParam();
    // Builds a unit direction whose downward part is headOn and whose sideways part is the rest,
    // then scales it by the speed. For 21 at 0.5 this is about (18.2, -10.5). The normal points
    // up, so the cosine's size is headOn again.
    const glm::vec2 v = glm::vec2(std::sqrt(1.0f - c.headOn * c.headOn), -c.headOn) * c.speed;
    EXPECT_EQ(BreakableStoneScript::Breaks(v, {0.0f, 1.0f}), c.breaks) << c.speed << " at " << c.headOn;
}

INSTANTIATE_TEST_SUITE_P(Landings, StoneHits,
                         ::testing::Values(StoneHit{9.5f, 1.0f, false}, StoneHit{11.0f, 1.0f, true},
                                           // 60 degrees off the normal: more than 20.
                                           StoneHit{19.0f, 0.5f, false}, StoneHit{21.0f, 0.5f, true},
                                           // Along the surface: never more than four times.
                                           StoneHit{39.0f, 0.0f, false}, StoneHit{41.0f, 0.0f, true}));

// One hit on a resting block by something with the given tag, and whether the block should
// shatter.
struct IceHit {
    const char* tag;
    float speed;
    bool shatters;
};

// Breakables already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class IceHits : public Breakables, public ::testing::WithParamInterface<IceHit> {};

TEST_P(IceHits, HardThingsShatterItSooner) {
    const IceHit c = GetParam();
    IceBoxScript* box = BuildIceBlock();
    // The handler is called directly and no step is run, so the speed given here is exactly what
    // it judges.
    box->OnCollisionEnter2D(Hit(c.tag, {0.0f, c.speed}));
    EXPECT_EQ(box->gone(), c.shatters) << c.tag << " at " << c.speed;
    EXPECT_EQ(Bursts("IceSplitter").size(), c.shatters ? 1u : 0u);
}

// The stone rows bracket a limit between 9 and 11, the soil rows one between 49 and 51. Miners and
// splinters leave the ice whole even at 200, so their tags matter and not just their speed.
INSTANTIATE_TEST_SUITE_P(Impacts, IceHits,
                         ::testing::Values(IceHit{"stone", 11.0f, true}, IceHit{"stone", 9.0f, false},
                                           IceHit{"soil", 49.0f, false}, IceHit{"soil", 51.0f, true},
                                           IceHit{"wood", 21.0f, true}, IceHit{"metal", 19.0f, false},
                                           IceHit{"miner", 200.0f, false}, IceHit{"splitter", 200.0f, false}));

TEST_F(Breakables, ABlastShattersIceNearItIntoDebrisAndOnlyPushesIceFarAway) {
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::Bomb, {kBomb.x, kBomb.y}), Ice({kBomb.x + 1.0f, 47.0f}, 5.0f),
                      Ice({45.0f, 47.0f}, 2.0f)};
    Build(data);
    auto* nearIce = PropAt<IceBoxScript>(1);
    auto* farIce = PropAt<IceBoxScript>(2);
    BombAt(0)->ExplodeNow(false);
    EXPECT_TRUE(nearIce->gone());
    EXPECT_FALSE(nearIce->rigidBody->simulated());
    const auto bursts = Bursts("IceSplitter");
    ASSERT_EQ(bursts.size(), 1u);
    // The number of pieces follows the block's scale by the same rule as the rock's: the length of
    // the scale times 5, rounded up.
    const glm::vec3 scale = nearIce->transform().localScale();
    EXPECT_EQ(bursts[0]->parts.size(), static_cast<std::size_t>(std::ceil(glm::length(scale) * 5.0f)));
    EXPECT_FALSE(farIce->gone()) << "25 away: a push of 9.6, under 16";
    EXPECT_GT(farIce->rigidBody->velocity().x, 1.0f);
    // A second blast finds nothing left to shatter.
    nearIce->Shatter(kBomb, {50.0f, 0.0f});
    EXPECT_EQ(Bursts("IceSplitter").size(), 1u);
}

TEST_F(Breakables, IceOnTheBombItselfIsNeitherPushedNorShattered) {
    LevelData data = OpenCave();
    data.obstacles = {Make(ObstacleType::Bomb, {kBomb.x, kBomb.y}), Ice({kBomb.x, kBomb.y}, 2.0f)};
    Build(data);
    // With both at the same point the offset from bomb to ice is zero and has no direction to push
    // along. The check is that the block comes through this whole.
    auto* box = PropAt<IceBoxScript>(1);
    // Put it exactly on the bomb, depth included.
    box->transform().setPosition(BombAt(0)->transform().position());
    BombAt(0)->ExplodeNow(false);
    EXPECT_FALSE(box->gone());
}

TEST_F(Breakables, IceMeltsAStepAtATimeAndAFiveByFiveBlockIsGoneAfterTwentyFive) {
    IceBoxScript* box = BuildIceBlock();
    ASSERT_FLOAT_EQ(box->startSize, 25.0f);
    // The start size is the area, 5 * 5 = 25, and each melt takes 1. After 24 melts 1 is left, so
    // the block still exists and the next melt ends it.
    for (int step = 0; step < 24; ++step) box->Melt();
    EXPECT_FALSE(box->gone());
    Steps(60);
    EXPECT_NEAR(box->transform().localScale().x, 0.2f, 0.01f) << "shrunk to what is left";
    box->Melt();
    EXPECT_TRUE(box->gone());
    EXPECT_TRUE(Bursts("IceSplitter").empty()) << "melted ice leaves no debris";
}

namespace {

// What a chain reaction left: sand at points of a grid over the cave, and
// which breakables are still whole.
struct Aftermath {
    std::vector<bool> sand;
    std::vector<bool> whole;
    bool operator==(const Aftermath&) const = default;
};

} // namespace

TEST_F(Breakables, AReplayedChainReactionLeavesTheSameHolesAndBreaks) {
    // Sand over three bombs 5 apart; rock blocks beside the first and the last,
    // a stone between the last two, and a rock out of reach.
    std::vector<std::string> rows(10, "220000000022");
    for (int r = 4; r < 10; ++r) rows[static_cast<std::size_t>(r)] = "221111111122";
    rows.insert(rows.end(), 8, "222222222222");
    LevelData data = Cave(rows);
    // Row 9, column 2 of the grid, 12 cells wide, held sand; clearing it leaves one open cell at
    // the floor's left end.
    data.soilItems.at(9 * 12 + 2) = 0;
    data.obstacles = {
        Make(ObstacleType::Bomb, {20.0f, 42.0f}),          Make(ObstacleType::Bomb, {25.0f, 42.0f}),
        Make(ObstacleType::Bomb, {30.0f, 42.0f}),          Make(ObstacleType::BreakableRock, {15.0f, 42.5f}),
        Make(ObstacleType::BreakableRock, {35.0f, 42.5f}), Make(ObstacleType::GoldStone, {27.5f, 48.0f}),
        Make(ObstacleType::BreakableRock, {47.5f, 62.5f})};
    // Samples the sand at the middle of each unit square, 50 rows of 40 points, and then notes the
    // breakables. The first three obstacles are the bombs, so the loop starts at index 3.
    const auto settle = [&] {
        Aftermath after;
        for (float y = 40.5f; y < 90.0f; y += 1.0f)
            for (float x = 10.5f; x < 50.0f; x += 1.0f) after.sand.push_back(SandAt({x, y}));
        for (std::size_t i = 3; i < data.obstacles.size(); ++i)
            after.whole.push_back(PropAt<ObstacleScript>(i)->gameObject().activeSelf());
        return after;
    };

    Build(data);
    game->solutions().recorder.BeginRecording();
    // Only the first fuse is lit. The bombs stand 5 apart, well within the hole's 8.8, so the
    // others must be set off by their neighbours.
    BombAt(0)->StartFuse();
    Steps(BombAt(0)->countStart + 120);
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(BombAt(i)->exploding) << "bomb " << i;
    const Aftermath recorded = settle();
    ASSERT_EQ(recorded.whole, (std::vector<bool>{false, false, false, true})) << "the rock far away stays";
    // Copied by value, so building the level again cannot change what will be played back.
    const Solution solution = *game->solution;

    game->isRecordingSolution = false;
    Build(data);
    // Makes sure the new level starts with its breakables whole; otherwise the match at the end
    // could come from leftovers of the first run. No fuse is lit here, so the playback has to do
    // it.
    ASSERT_EQ(settle().whole, (std::vector<bool>{true, true, true, true}));
    game->solutions().player.BeginPlayback(solution);
    Steps(BombAt(0)->countStart + 200);
    EXPECT_TRUE(settle() == recorded);
}

TEST_F(Breakables, DebrisBouncesSoftlyOffTheExitsPlatform) {
    Build(OpenCave());
    engine::GameObject* platform = engine.scene().FindByName("Platform");
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->GetComponent<SplitterCollider>(), nullptr);
    const glm::vec3 p = platform->transform().position();
    engine::GameObject* fragment = engine.prefabs().Instantiate("RockSplitterPart", p - glm::vec3(2.0f, 0.0f, 0.0f));
    ASSERT_NE(fragment, nullptr);
    Steps(1);
    auto* body = fragment->GetComponent<engine::Rigidbody2D>();
    // Set after the step, so whatever speed the fragment picked up in it is overwritten. Moving
    // right at 5 into the platform, it should come back at -5 / 5 = -1.
    body->setVelocity({5.0f, 0.0f});
    platform->GetComponent<SplitterCollider>()->OnTriggerEnter2D(*fragment->GetComponent<engine::Collider2D>());
    EXPECT_NEAR(body->velocity().x, -1.0f, 0.01f) << "reflected and slowed to a fifth";
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
}

TEST_F(Breakables, AShatterIsRecordedAndInPlaybackOnlyTheRecordShattersTheIce) {
    LevelData data = OpenCave();
    // A box falling from high up fills the recording's first frames.
    Obstacle box = Make(ObstacleType::WoodBox, {35.0f, 85.0f});
    box.length = 2.0f;
    data.obstacles = {Make(ObstacleType::Bomb, {kBomb.x, kBomb.y}), Ice({kBomb.x + 6.0f, 47.0f}, 5.0f), box};
    Build(data);
    game->solutions().recorder.BeginRecording();
    // These steps put the break some way into the record, which leaves the playback time to start
    // while the ice is still whole.
    Steps(20);
    BombAt(0)->ExplodeNow(false);
    ASSERT_TRUE(PropAt<IceBoxScript>(1)->gone());
    Steps(5);
    const Solution recorded = *game->solution;
    int breaks = 0;
    for (const auto& frame : recorded.sectionList.at(0).playbackFrames)
        for (const SolutionPlayback& entry : frame.pList)
            if (entry.action == PlaybackAction::Break && entry.i == 1) ++breaks;
    EXPECT_EQ(breaks, 1);

    game->isRecordingSolution = false;
    Build(data);
    auto* ice = PropAt<IceBoxScript>(1);
    game->solutions().player.BeginPlayback(recorded);
    RunFrames(1);
    ASSERT_TRUE(game->solutions().player.Started());
    // At 50 a stone is far above the speed that shatters ice in normal play, so only the running
    // playback can keep the block whole here.
    ice->OnCollisionEnter2D(Hit("stone", {0.0f, 50.0f}));
    EXPECT_FALSE(ice->gone()) << "a hit during the playback is not the record's";
    // The blast came after 20 recorded steps, so 40 more carry the playback past it. The bomb is
    // not set off by hand in this run.
    Steps(40);
    EXPECT_TRUE(ice->gone());
    EXPECT_EQ(Bursts("IceSplitter").size(), 1u);
}
