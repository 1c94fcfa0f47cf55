/*
 * Follows a play request from its sources (SoundChannel, AudioSource and SandSound) through the
 * installed SoundManager to the device. Most tests install a FakeSound first, then read the
 * recorded voices to see which clip started, with what settings, and whether it still sounds. The
 * manager is reached through a static pointer, so a source needs no reference to it and falls
 * silent when none is installed. Voices appear in the order they were started, which the tests use
 * to tell plays apart.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioSource.h"
#include "core/audio/SandSound.h"
#include "core/audio/SoundChannel.h"
#include "core/audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "support/TestSupport.h"
#include "tests/core/audio/FakeSound.h"

TEST(SoundManagerTest, WithoutAnInstalledManagerNothingPlays) {
    SoundChannel channel;
    channel.clip = "step_sand_1";
    channel.Play();
    EXPECT_FALSE(channel.isPlaying());
    // Current() still returns a usable manager when none is installed, one with a silent device,
    // so callers need no check.
    EXPECT_TRUE(SoundManager::Current().device().isSilent());
}

TEST(SoundManagerTest, HeadlessManagerPlaysNothing) {
    SoundManager headless(std::make_unique<platform::NullAudioDevice>());
    EXPECT_EQ(headless.PlayClip("pick_1", {}), platform::kNoVoice);
}

// Clips are made only for a device that plays them, and then once per
// process: a second manager gets the same samples without making them again.
TEST(SoundManagerTest, ClipsAreMadeOnlyForADeviceThatKeepsThem) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps);
        std::vector<std::size_t> first;
        for (int manager = 0; manager < 2; ++manager) {
            auto device = std::make_unique<FakeAudioDevice>();
            device->keeps = keeps;
            // The reference is taken before the move. It remains valid because the manager takes
            // over the same object.
            FakeAudioDevice& fake = *device;
            SoundManager sound(std::move(device));
            // Each clip is registered even if the device keeps no samples, then with zero length,
            // so ids still match the library's names and playing returns a voice.
            ASSERT_EQ(fake.sampleCounts.size(), sound.library().names().size());
            for (std::size_t n : fake.sampleCounts) EXPECT_EQ(n > 0, keeps);
            if (manager == 0)
                first = fake.sampleCounts;
            else
                EXPECT_EQ(fake.sampleCounts, first);
            const int voice = sound.PlayClip("pick_1", {});
            EXPECT_NE(voice, platform::kNoVoice);
        }
    }
    // Two separate temporary libraries return the same address, so the rendered clip lives in a
    // cache shared by the process.
    EXPECT_EQ(&ClipLibrary().Clip(0), &ClipLibrary().Clip(0));
}

TEST(SoundManagerTest, ChannelPlaysItsClipAndRestartsInsteadOfLayering) {
    FakeSound sound;
    SoundChannel channel;
    channel.clip = "voice_hup_1";
    channel.volume = 0.4f;
    channel.pitch = 1.2f;
    channel.Play();
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_EQ(sound.ClipOf(sound.Last()), "voice_hup_1");
    EXPECT_FLOAT_EQ(sound.Last().request.volume, 0.4f);
    EXPECT_FLOAT_EQ(sound.Last().request.pitch, 1.2f);
    EXPECT_TRUE(channel.isPlaying());
    channel.Play();
    // The second Play stopped the first voice before starting its own, so one channel never sounds
    // twice at once.
    EXPECT_FALSE(sound.device().voices[0].playing);
    EXPECT_TRUE(channel.isPlaying());
    channel.Stop();
    EXPECT_FALSE(channel.isPlaying());
}

TEST(SoundManagerTest, UnknownClipPlaysNothing) {
    FakeSound sound;
    EXPECT_EQ(sound.manager().PlayClip("no_such_clip", {}), platform::kNoVoice);
    EXPECT_EQ(sound.Plays(), 0);
}

TEST(SoundManagerTest, AChannelThatGoesAwayStopsItsLoop) {
    FakeSound sound;
    {
        SoundChannel channel;
        channel.clip = "slide_sand";
        channel.loop = true;
        channel.Play();
    }
    EXPECT_FALSE(sound.Last().playing);
}

TEST(SoundManagerTest, PropSourcesPlayThroughTheInstalledManager) {
    FakeSound sound;
    const int play = AudioSource::output().Play("impact_wood_1", 0.5f, true, 1.25f);
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_TRUE(sound.Last().request.loop);
    EXPECT_FLOAT_EQ(sound.Last().request.pitch, 1.25f);
    AudioSource::output().Stop(play);
    EXPECT_FALSE(sound.Last().playing);
}

// A misnamed clip is reported, once per name, however often it is asked for.
TEST(SoundManagerTest, AnUnknownClipIsLoggedOnce) {
    FakeSound sound;
    testsupport::LogCapture log;
    // Both routes are asked three times, the manager directly and the output used by props. Each
    // reports failure on every call but logs its name only once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sound.manager().PlayClip("no_such_clip", {}), platform::kNoVoice);
        EXPECT_EQ(AudioSource::output().Play("WoodBox_bounce1", 1.0f, false, 1.0f), IAudioOutput::kNoPlay);
    }
    EXPECT_EQ(sound.Plays(), 0);
    EXPECT_EQ(log.Count("no_such_clip"), 1);
    EXPECT_EQ(log.Count("WoodBox_bounce1"), 1);
    sound.manager().PlayClip("", {});
    EXPECT_EQ(log.lines().size(), 2u) << "a source with no clip is only silent";
}

// A prop's source plays one clip at a time, its volume follows the slide
// while it sounds, and a prop that goes away stops its loop.
TEST(SoundManagerTest, APropSourceControlsItsOwnPlay) {
    FakeSound sound;
    engine::Engine engine;
    engine::GameObject* prop = engine.scene().CreateObject("Prop");
    auto* roll = prop->AddComponent<AudioSource>();
    auto* other = engine.scene().CreateObject("Other")->AddComponent<AudioSource>();
    // Both props share one clip, so the checks below can only pass if volume and stop act on a
    // source's own voice and not on the clip name. The voices are 0 for roll, 1 for other, and 2
    // for roll after its clip changes.
    roll->clip = other->clip = "slide_sand";
    roll->loop = other->loop = true;
    roll->volume = 0.0f;
    roll->Play();
    other->Play();
    roll->SetVolume(0.7f);
    ASSERT_EQ(sound.Plays(), 2);
    EXPECT_FLOAT_EQ(sound.device().voices[0].request.volume, 0.7f);
    EXPECT_FLOAT_EQ(sound.device().voices[1].request.volume, 1.0f) << "the other prop on the same loop is untouched";
    roll->clip = "slide_stone";
    roll->Play();
    EXPECT_FALSE(sound.device().voices[0].playing) << "the old loop ends when the source changes clip";
    EXPECT_TRUE(sound.Last().playing);
    engine.scene().Destroy(prop);
    // Destroy takes effect during a frame, so one has to run before the loop can have stopped.
    engine.Frame(0.02f);
    EXPECT_FALSE(sound.Last().playing);
    EXPECT_TRUE(sound.device().voices[1].playing);
}

// The volume is changed on the voice that is already sounding: the same recorded request shows
// 0.25 without a new play.
TEST(SandSoundTest, LoopsTheDigClipWithTheVolumeItIsGiven) {
    FakeSound sound;
    SandSound sand;
    sand.Play();
    ASSERT_EQ(sound.Plays(), 1);
    EXPECT_EQ(sound.ClipOf(sound.Last()), SandSound::kClip);
    EXPECT_TRUE(sound.Last().request.loop);
    sand.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(sound.Last().request.volume, 0.25f);
    sand.Stop();
    EXPECT_FALSE(sand.isPlaying());
    EXPECT_FALSE(sound.Last().playing);
}

// No manager is installed here, so no voice exists. SandSound still reports playing between Play
// and Stop, unlike a SoundChannel, whose state comes from its voice.
TEST(SandSoundTest, KeepsItsOwnPlayingStateWhenSilent) {
    SandSound sand;
    sand.Play();
    EXPECT_TRUE(sand.isPlaying());
    sand.Stop();
    EXPECT_FALSE(sand.isPlaying());
}
