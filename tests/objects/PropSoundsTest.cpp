/*
 * Drives real level builds through a fake audio device to check which clips props and pickups ask
 * for and that the requests reach the device. A shared fixture turns the sound switch on for one
 * test and puts the old value back afterwards. The prop test drops a prop, or drops a box on it,
 * waits for the first knock, then pushes the prop along the floor to hear its slide loop. The
 * pickup test calls the pickup directly and looks at the source straight after. Both are
 * parameterised, so a new kind is added as a row in a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/CoinScript.h"
#include "objects/ObstacleScript.h"
#include "objects/ToolScript.h"
#include "store/LevelState.h"
#include "tests/core/audio/FakeSound.h"
#include "tests/level/templates/LevelBuildFixture.h"

namespace {

struct PropSoundCase {
    // Kind and the two flags have no defaults, so a row must state them; a row that stops there
    // gets a fall of 2.5 onto the floor.
    ObstacleType kind;
    bool bounces;          // false: its own landing rule makes no bounce sound
    bool slides;           // pushed along the floor it plays a slide loop
    float drop = 2.5f;     // height of its fall; a stone breaks when it falls much further
    bool landedOn = false; // pinned above the floor; sounds when a wood box lands on it
};

// What a source of a prop last made the device play; null when nothing reached it.
const FakeAudioDevice::Voice* Heard(FakeSound& sound, const AudioSource& source) {
    // The play number indexes the device's voices. A negative number or one past the last play
    // gives null, so callers must check before they dereference.
    const int play = source.currentPlay();
    if (play < 0 || play >= sound.Plays()) return nullptr;
    return &sound.device().voices[static_cast<std::size_t>(play)];
}

bool InLibrary(FakeSound& sound, const std::string& clip) {
    const auto& names = sound.manager().library().names();
    return std::find(names.begin(), names.end(), clip) != names.end();
}

// A built level with the sound switched on, heard through a fake device.
class SoundOnLevel : public LevelBuildFixture {
public:
    // The member initialiser of soundWas runs before this body, so it has already saved the old
    // value when the switch is overwritten.
    SoundOnLevel() { PlayerSwitches::soundOn = true; }
    // The switch is static and outlives the test; without this, later tests in the same process
    // would inherit sound switched on.
    ~SoundOnLevel() { PlayerSwitches::soundOn = soundWas; }

    FakeSound sound;

private:
    bool soundWas = PlayerSwitches::soundOn;
};

class PropSounds : public ::testing::TestWithParam<PropSoundCase>, public SoundOnLevel {
protected:
    // A rock floor whose top is at y = 10.
    static LevelData Floor() {
        LevelData data = EmptyLevel();
        // Adding 12 to x skips the first row of twelve cells and fills the second, indices 12 to
        // 23.
        for (int x = 0; x < 12; ++x) data.soilItems[static_cast<std::size_t>(x + 12)] = 2;
        return data;
    }
    ObstacleScript* Prop(std::size_t i) {
        return game->obstaclesParent->children().at(i)->GetComponent<ObstacleScript>();
    }
};

} // namespace

// Each prop that sounds asks the library for clips it has, and they reach
// the speaker at a volume that can be heard.
TEST_P(PropSounds, ALevelEventPlaysAClipTheGameHas) {
    const PropSoundCase c = GetParam();
    LevelData data = Floor();
    if (c.landedOn) {
        // The prop under test goes first because Prop(0) is read below. With the default drop the
        // box starts at 25 + 3 + 2.5 = 30.5, straight above it.
        data.obstacles = {Make(c.kind, {30.0f, 25.0f}), Make(ObstacleType::WoodBox, {30.0f, 25.0f + 3.0f + c.drop})};
    } else {
        // The default drop starts the prop at 10 + 3 + 2.5 = 15.5; a drop of 0.5 starts it at
        // 13.5.
        data.obstacles = {Make(c.kind, {30.0f, 10.0f + 3.0f + c.drop})};
    }
    Build(data);
    ObstacleScript* prop = Prop(0);
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(prop->bounceAudioSource, nullptr);
    ASSERT_NE(prop->rollAudioSource, nullptr);
    // Its first knock, whatever follows.
    std::string clip;
    const FakeAudioDevice::Voice* bounce = nullptr;
    // Stepping one frame at a time catches the first knock before a later one can take its place
    // on the source. The clip name is copied even when nothing played, so the failure message can
    // show what was asked for.
    for (int frame = 0; frame < 60 && !bounce; ++frame) {
        RunFrames(1);
        bounce = Heard(sound, *prop->bounceAudioSource);
        clip = prop->bounceAudioSource->clip;
    }
    if (c.bounces) {
        ASSERT_NE(bounce, nullptr) << "asked for '" << clip << "'";
        EXPECT_EQ(sound.ClipOf(*bounce), clip);
        EXPECT_TRUE(InLibrary(sound, clip));
        // A search limited to position 0 is a starts-with test. A pinned prop is struck by a wood
        // box, so its knock must be a wood one; the others expect stone.
        EXPECT_EQ(clip.rfind(c.landedOn ? "impact_wood_" : "impact_stone_", 0), 0u) << clip;
        EXPECT_GT(bounce->request.volume, 0.05f);
    } else {
        // Reached only after all 60 frames passed without a bounce voice.
        EXPECT_EQ(bounce, nullptr);
    }
    RunFrames(30);
    if (!c.slides) return;

    ASSERT_NE(prop->rigidBody, nullptr);
    for (int step = 0; step < 10; ++step) {
        // The sideways speed is set afresh before each frame so that contact with the floor can't
        // bring the prop to rest; the vertical speed is kept, leaving its fall or rest to the
        // physics.
        prop->rigidBody->setVelocity({8.0f, prop->rigidBody->velocity().y});
        RunFrames(1);
    }
    const FakeAudioDevice::Voice* slide = Heard(sound, *prop->rollAudioSource);
    ASSERT_NE(slide, nullptr) << "asked for '" << prop->rollAudioSource->clip << "'";
    EXPECT_EQ(sound.ClipOf(*slide), "slide_stone");
    EXPECT_TRUE(slide->request.loop);
    EXPECT_TRUE(slide->playing);
    EXPECT_GT(slide->request.volume, 0.05f) << "the loop starts silent and must be turned up as it slides";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PropSounds,
                         ::testing::Values(PropSoundCase{ObstacleType::WoodBox, true, true},
                                           PropSoundCase{ObstacleType::MetalBox, true, true},
                                           PropSoundCase{ObstacleType::IceBox, true, true},
                                           PropSoundCase{ObstacleType::StoneBall, true, true},
                                           PropSoundCase{ObstacleType::LavaBall, true, true},
                                           PropSoundCase{ObstacleType::Board, true, true},
                                           PropSoundCase{ObstacleType::HeavyButton, true, true},
                                           PropSoundCase{ObstacleType::GoldStone, true, true, 0.5f},
                                           PropSoundCase{ObstacleType::DiamondStone, true, true, 0.5f},
                                           PropSoundCase{ObstacleType::Bomb, false, true},
                                           PropSoundCase{ObstacleType::SeeSaw, true, false, 2.5f, true}));

namespace {

struct PickupSoundCase {
    ObstacleType kind;
    const char* clip;
};

class PickupSounds : public ::testing::TestWithParam<PickupSoundCase>, public SoundOnLevel {};

} // namespace

TEST_P(PickupSounds, TakingItUpSoundsItsClip) {
    const PickupSoundCase c = GetParam();
    Level level;
    level.id = 1046;
    level.state = static_cast<int>(LevelState::Live);
    store.levels[1046] = level;
    LevelData data = EmptyLevel();
    data.obstacles = {Make(c.kind, {30.0f, 40.0f})};
    Build(data);
    engine::GameObject* object = game->obstaclesParent->children().at(0);
    AudioSource* source = nullptr;
    // The component found decides which pickup is called. An object with neither leaves the source
    // null and fails the assertion below.
    if (auto* coin = object->GetComponent<CoinScript>()) {
        source = coin->audioSource;
        coin->Pickup();
    } else if (auto* tool = object->GetComponent<ToolScript>()) {
        source = tool->audioSource;
        tool->Pickup();
    }
    ASSERT_NE(source, nullptr);
    // No frame runs after the pickup, so the clip has to start within that call.
    const FakeAudioDevice::Voice* voice = Heard(sound, *source);
    ASSERT_NE(voice, nullptr) << "asked for '" << source->clip << "'";
    EXPECT_EQ(sound.ClipOf(*voice), c.clip);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupSounds,
                         ::testing::Values(PickupSoundCase{ObstacleType::GoldCoin, "pickup_coin"},
                                           PickupSoundCase{ObstacleType::GoldNugget, "pickup_coin"},
                                           PickupSoundCase{ObstacleType::Diamond, "pickup_coin"},
                                           PickupSoundCase{ObstacleType::DiamondNugget, "pickup_coin"},
                                           PickupSoundCase{ObstacleType::Pickaxe, "pickup_tool"},
                                           PickupSoundCase{ObstacleType::Jackhammer, "pickup_tool"}));
