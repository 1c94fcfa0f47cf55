/*
 * Drives MinerSoundPlayer through its public calls and judges it by what reaches a fake sound
 * device: how many plays were started, which clip, and at what volume, pitch and loop setting. The
 * fixture builds a new player for each test on a component in an engine scene, with a vibration
 * callback that records into a vector. The sound and vibration switches are static state shared
 * between tests, so they are set before and after each one. Fades need engine frames to advance,
 * while a busy source is freed by stopping the device. Tables of cases cover the footsteps and the
 * volume scaling.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/PlayerSwitches.h"
#include "core/theme/HapticManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "miners/sound/MinerSoundPlayer.h"
#include "tests/core/audio/FakeSound.h"

namespace {

// An empty component, there because the player is constructed on a component; the tests call the
// player directly.
class SoundHost : public engine::Component {};

// Members are destroyed in reverse order, so the player goes before the haptics, engine and sound
// it was built with. Keep it declared last.
class MinerSoundPlayerTest : public ::testing::Test {
protected:
    // The host has to be created before emplace dereferences it, and the vibrate callback is
    // replaced before the player is handed the haptics.
    void SetUp() override {
        PlayerSwitches::soundOn = true;
        PlayerSwitches::vibrateOn = true;
        haptics.vibrate = [this](int ms) { vibrations.push_back(ms); };
        host = engine.scene().CreateObject("Miner")->AddComponent<SoundHost>();
        player.emplace(*host, MinerClips::FromLibrary(sound.manager().library()), &haptics);
    }
    // Restored here and not at the end of a test body, because a failing ASSERT leaves the body
    // early and would carry a switched-off state into the next test.
    void TearDown() override {
        PlayerSwitches::soundOn = true;
        PlayerSwitches::vibrateOn = true;
    }
    // Cuts the name at its last underscore, so "step_sand_2" gives "step_sand" and a test need not
    // know which variant was picked. Slide loops are compared by full name instead: "slide_sand"
    // would be cut to "slide".
    std::string Group(const std::string& clip) const { return clip.substr(0, clip.rfind('_')); }

    FakeSound sound;
    engine::Engine engine;
    HapticManager haptics;
    std::vector<int> vibrations;
    SoundHost* host = nullptr;
    // Optional because the player cannot be built until SetUp has made its host.
    std::optional<MinerSoundPlayer> player;
};

struct StepCase {
    MaterialType material;
    MinerState state;
    const char* group; // null: silent
};

class MinerStepTest : public MinerSoundPlayerTest, public ::testing::WithParamInterface<StepCase> {};

} // namespace

// The floor is set on the player beforehand, while the miner's state is passed with each step. A
// silent case ends after the play count, as there is no play whose clip could be checked.
TEST_P(MinerStepTest, FootstepsFollowTheFloorWhileWalkingOrPushing) {
    const StepCase c = GetParam();
    player->materialType = c.material;
    player->StepRight(c.state);
    if (!c.group) {
        EXPECT_EQ(sound.Plays(), 0);
        return;
    }
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_EQ(Group(sound.ClipOf(sound.Last())), c.group);
    EXPECT_EQ(player->rightSource.clip, sound.ClipOf(sound.Last()));
}

// Standing on another miner sounds like sand, the same as soil. The last three rows separate the
// two reasons for silence: a floor without a step sound, and a state that makes no steps although
// the floor has one.
INSTANTIATE_TEST_SUITE_P(Floors, MinerStepTest,
                         ::testing::Values(StepCase{MaterialType::soil, MinerState::walking, "step_sand"},
                                           StepCase{MaterialType::miner, MinerState::pushing, "step_sand"},
                                           StepCase{MaterialType::stone, MinerState::walking, "step_stone"},
                                           StepCase{MaterialType::wood, MinerState::pushing, "step_wood"},
                                           StepCase{MaterialType::metal, MinerState::walking, "step_metal"},
                                           StepCase{MaterialType::other, MinerState::walking, nullptr},
                                           StepCase{MaterialType::soil, MinerState::idle, nullptr},
                                           StepCase{MaterialType::soil, MinerState::climbing, nullptr}));

// Two steps could differ by luck, so fifty consecutive pairs are compared. The rule holds per
// source: only the left foot's own last clip is looked at.
TEST_F(MinerSoundPlayerTest, ASourceNeverRepeatsItsLastStep) {
    player->materialType = MaterialType::stone;
    std::string previous;
    for (int i = 0; i < 50; ++i) {
        player->StepLeft(MinerState::walking);
        ASSERT_NE(player->leftSource.clip, previous);
        previous = player->leftSource.clip;
    }
}

TEST_F(MinerSoundPlayerTest, ClimbingStepsAreWoodAndOnlyWhileClimbing) {
    player->ClimbLeft(MinerState::walking);
    EXPECT_EQ(sound.Plays(), 0);
    player->ClimbLeft(MinerState::climbing);
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_EQ(Group(player->leftSource.clip), "step_wood");
}

// Drown gives way to the running push, while Hurt replaces it on the same source. StopAll then
// frees the source, and the same Drown call that was refused before is played.
TEST_F(MinerSoundPlayerTest, UnforcedVoiceWaitsForTheVoiceSourceAndForcedOneCutsIn) {
    player->Push();
    ASSERT_EQ(sound.Plays(), 1);
    player->Drown(); // the push is still sounding
    EXPECT_EQ(sound.Plays(), 1);
    player->Hurt();
    ASSERT_EQ(sound.Plays(), 2);
    EXPECT_EQ(Group(player->voiceSource.clip), "voice_hurt");
    sound.device().StopAll();
    player->Drown();
    EXPECT_EQ(Group(player->voiceSource.clip), "voice_drown");
}

TEST_F(MinerSoundPlayerTest, WinsOnlyWhileExiting) {
    player->Win(MinerState::walking);
    EXPECT_EQ(sound.Plays(), 0);
    player->Win(MinerState::exiting);
    EXPECT_EQ(Group(player->voiceSource.clip), "voice_yay");
}

struct VolumeCase {
    float strength;
    float impactVolume;
    float slideVolume;
};

class MinerVolumeTest : public MinerSoundPlayerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MinerVolumeTest, StrengthScalesAndClampsTheVolume) {
    const VolumeCase c = GetParam();
    player->BounceSound(MaterialType::wood, c.strength);
    EXPECT_FLOAT_EQ(sound.Last().request.volume, c.impactVolume);
    player->SlideSound(MaterialType::soil, c.strength);
    EXPECT_FLOAT_EQ(sound.Last().request.volume, c.slideVolume);
}

INSTANTIATE_TEST_SUITE_P(Strengths, MinerVolumeTest,
                         ::testing::Values(VolumeCase{50.0f, 1.0f, 1.0f}, VolumeCase{80.0f, 1.0f, 1.0f},
                                           VolumeCase{25.0f, 0.5f, 1.0f}, VolumeCase{10.0f, 0.2f, 0.5f},
                                           VolumeCase{20.0f, 0.4f, 1.0f}, VolumeCase{-3.0f, 0.0f, 0.0f}));

// Surfaces "other" and "miner" have no impact sound, so they leave the source free for stone.
// Metal is then refused while stone sounds, but a second stone impact restarts it even though it
// is weaker, 10 against 40.
TEST_F(MinerSoundPlayerTest, ImpactOfAnotherSurfaceWaitsForTheRunningOne) {
    player->BounceSound(MaterialType::other, 40.0f);
    player->BounceSound(MaterialType::miner, 40.0f);
    EXPECT_EQ(sound.Plays(), 0);
    player->BounceSound(MaterialType::stone, 40.0f);
    ASSERT_EQ(sound.Plays(), 1);
    player->BounceSound(MaterialType::metal, 40.0f);
    EXPECT_EQ(sound.Plays(), 1);
    player->BounceSound(MaterialType::stone, 10.0f); // same surface cuts in
    ASSERT_EQ(sound.Plays(), 2);
    // The first voice must have stopped, which shows that the new impact replaced the old one
    // instead of sounding on top of it.
    EXPECT_FALSE(sound.device().voices[0].playing);
    sound.device().StopAll();
    player->BounceSound(MaterialType::metal, 40.0f);
    EXPECT_EQ(Group(player->bounceAudioSource.clip), "impact_metal");
}

TEST_F(MinerSoundPlayerTest, SlideStartsItsLoopOncePerMaterial) {
    player->SlideSound(MaterialType::soil, 5.0f);
    player->SlideSound(MaterialType::soil, 8.0f);
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_EQ(sound.ClipOf(sound.Last()), "slide_sand");
    EXPECT_TRUE(sound.Last().request.loop);
    player->SlideSound(MaterialType::other, 8.0f); // keeps the sand loop
    EXPECT_EQ(sound.Plays(), 1);
    player->SlideSound(MaterialType::metal, 8.0f);
    ASSERT_EQ(sound.Plays(), 2);
    EXPECT_EQ(sound.ClipOf(sound.Last()), "slide_metal");
}

// Strength 20 starts the slide at full volume, so the fade has the whole range to cover. The
// volume is read from the record of the one play, which follows changes made after the start. It
// may stay level between frames but not rise.
TEST_F(MinerSoundPlayerTest, SlideFadesOutOverAFifthOfASecond) {
    engine::Time::setFixedDeltaTime(0.02f);
    player->SlideSound(MaterialType::stone, 20.0f);
    player->SlideStop();
    EXPECT_TRUE(player->fading);
    float last = sound.Last().request.volume;
    for (int frame = 0; frame < 12; ++frame) {
        engine.Frame(0.016f);
        EXPECT_LE(sound.Last().request.volume, last);
        last = sound.Last().request.volume;
    }
    EXPECT_FLOAT_EQ(last, 0.0f);
    EXPECT_FALSE(player->fading);
}

// The slide resumes one frame into the fade, at strength 10 and so at volume 0.5. Twelve more
// frames are enough for a whole fade, as in the test before, so one still running would show as a
// lower volume.
TEST_F(MinerSoundPlayerTest, ResumedSlideIsNotPulledDownByTheFade) {
    engine::Time::setFixedDeltaTime(0.02f);
    player->SlideSound(MaterialType::stone, 20.0f);
    player->SlideStop();
    engine.Frame(0.016f);
    player->SlideSound(MaterialType::stone, 10.0f);
    EXPECT_FALSE(player->fading);
    for (int frame = 0; frame < 12; ++frame) engine.Frame(0.016f);
    EXPECT_FLOAT_EQ(sound.Last().request.volume, 0.5f);
}

// The two switches act separately. Both entries of 50 come from Pick and from the Drill made with
// sound off; the last Drill is heard but adds no vibration.
TEST_F(MinerSoundPlayerTest, ToolHitsVibrateWhateverTheSoundSwitch) {
    player->Pick();
    EXPECT_EQ(Group(player->toolsAudioSource.clip), "pick");
    EXPECT_FLOAT_EQ(sound.Last().request.pitch, 1.0f);
    PlayerSwitches::soundOn = false;
    player->Drill();
    EXPECT_EQ(sound.Plays(), 1);
    EXPECT_EQ(vibrations, (std::vector<int>{50, 50}));
    PlayerSwitches::vibrateOn = false;
    PlayerSwitches::soundOn = true;
    player->Drill();
    EXPECT_EQ(Group(player->toolsAudioSource.clip), "drill");
    EXPECT_EQ(vibrations.size(), 2u);
}

// The floor and the states are chosen so that the steps and the climb would otherwise sound; only
// the switch can be what silences them. Hurt is included because it cuts in on other voices, yet
// must not get past the switch.
TEST_F(MinerSoundPlayerTest, SoundOffSilencesEverything) {
    PlayerSwitches::soundOn = false;
    player->materialType = MaterialType::soil;
    player->StepLeft(MinerState::walking);
    player->ClimbRight(MinerState::climbing);
    player->Jump(MinerState::walking);
    player->GiveUp();
    player->Hurt();
    player->BounceSound(MaterialType::stone, 40.0f);
    player->SlideSound(MaterialType::stone, 40.0f);
    player->PlayFireSound();
    EXPECT_EQ(sound.Plays(), 0);
}

// The call and the step use different sources, so neither cuts the other off. The floor has to be
// set first, or the step's clip group would be undetermined.
TEST_F(MinerSoundPlayerTest, JumpCallsOutAndStepsOffWithTheLeftFoot) {
    player->materialType = MaterialType::wood;
    player->Jump(MinerState::walking);
    ASSERT_EQ(sound.Plays(), 2);
    EXPECT_EQ(Group(player->voiceSource.clip), "voice_hup");
    EXPECT_EQ(Group(player->leftSource.clip), "step_wood");
}
