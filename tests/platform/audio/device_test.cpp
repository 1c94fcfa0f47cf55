/*
 * Checks the audio devices and the clip conversion without needing real sound hardware. The SDL
 * device opens on the first Play, so tests set SDL_AUDIODRIVER beforehand, either to a driver that
 * does not exist or to SDL's dummy one. Where even the dummy driver fails to open, the test is
 * skipped. The resampler is tested by itself, by the number of samples it returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/AudioDeviceFactory.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/ClipResampler.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "support/TestSupport.h"

namespace {

// Alternates between -1000 and 1000 at 22050 samples a second, so 2205 frames last a tenth of a
// second.
platform::AudioClip Tone(int frames) {
    platform::AudioClip clip;
    clip.sampleRate = 22050;
    for (int i = 0; i < frames; ++i) clip.samples.push_back(static_cast<std::int16_t>((i % 2) ? 1000 : -1000));
    return clip;
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv may invalidate the pointer from
        // getenv. If there was none, the destructor removes the variable instead of leaving it
        // empty.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(AudioDeviceTest, HeadlessDevicePlaysNothing) {
    auto device = platform::AudioDeviceFactory::Create(true);
    ASSERT_TRUE(device->isSilent());
    const platform::ClipId clip = device->AddClip(Tone(100));
    const platform::VoiceId voice = device->Play(clip, {1.0f, 1.0f, true});
    // Even a looping sound gets no voice, and asking about kNoVoice must simply answer false.
    EXPECT_EQ(voice, platform::kNoVoice);
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST(AudioDeviceTest, SdlDeviceFallsBackToSilentWhenTheDriverCannotOpen) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testsupport::LogCapture log;
    platform::SdlAudioDevice device;
    const platform::ClipId clip = device.AddClip(Tone(100));
    EXPECT_EQ(device.Play(clip, {1.0f, 1.0f, true}), platform::kNoVoice);
    EXPECT_EQ(device.Play(clip, {0.5f, 2.0f, false}), platform::kNoVoice);
    EXPECT_TRUE(device.isSilent());
    EXPECT_FALSE(device.Open());
    // Two plays and an explicit Open all fail, but the player's log gets a single message.
    EXPECT_EQ(log.Count("playing silent"), 1);
}

TEST(AudioDeviceTest, SdlDeviceOpensLazilyAndStopsALoop) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::SdlAudioDevice device;
    const platform::ClipId clip = device.AddClip(Tone(2000));
    EXPECT_TRUE(device.isSilent()); // nothing opened until something plays
    const platform::VoiceId voice = device.Play(clip, {0.7f, 1.5f, true});
    // Can only be asked after Play, since before it the device is silent in any case.
    if (device.isSilent()) GTEST_SKIP() << "no dummy audio driver here";
    ASSERT_NE(voice, platform::kNoVoice);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.SetVolume(voice, 0.2f);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    // An unknown clip plays nothing.
    EXPECT_EQ(device.Play(99, {}), platform::kNoVoice);
}

TEST(AudioDeviceTest, StaleVoiceDoesNotReachTheChannelsNextSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::SdlAudioDevice device;
    const platform::ClipId clip = device.AddClip(Tone(2000));
    // Loops, because a clip of 2000 frames lasts under a tenth of a second and could end before
    // the checks below.
    const platform::VoiceId first = device.Play(clip, {1.0f, 1.0f, true});
    if (device.isSilent()) GTEST_SKIP() << "no dummy audio driver here";
    device.StopAll();
    // Fill every channel so the first one is reused.
    platform::VoiceId reused = platform::kNoVoice;
    for (int i = 0; i < platform::SdlAudioDevice::kChannels; ++i) {
        const platform::VoiceId v = device.Play(clip, {1.0f, 1.0f, true});
        // The low bits of a voice id give its channel, which needs kChannels to be a power of two.
        // With 8 channels the mask is 7, and ids 3 and 11 would share channel 3.
        if ((v & (platform::SdlAudioDevice::kChannels - 1)) == (first & (platform::SdlAudioDevice::kChannels - 1)))
            reused = v;
    }
    ASSERT_NE(reused, platform::kNoVoice);
    // The old id names the same channel but an earlier sound, so stopping it must leave the new
    // sound playing.
    device.Stop(first);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(reused));
}

// Here expectedSamples counts the samples of all channels together, not frames.
struct ResampleCase {
    int deviceRate;
    int channels;
    float pitch;
    std::size_t expectedSamples;
};

class ClipResamplerTest : public ::testing::TestWithParam<ResampleCase> {};

TEST_P(ClipResamplerTest, LengthFollowsRateChannelsAndPitch) {
    const ResampleCase c = GetParam();
    const auto out = platform::ClipResampler::Convert(Tone(2205), c.deviceRate, c.channels, c.pitch);
    EXPECT_EQ(out.size(), c.expectedSamples);
}

// The length is 2205 * deviceRate / 22050 * channels / pitch: at 44100 Hz in stereo, 2205 * 2 * 2
// = 8820, and half of that at pitch 2. Pitch 0 must give no samples, as the division has no
// result.
INSTANTIATE_TEST_SUITE_P(Cases, ClipResamplerTest,
                         ::testing::Values(ResampleCase{22050, 1, 1.0f, 2205}, ResampleCase{44100, 2, 1.0f, 8820},
                                           ResampleCase{44100, 2, 2.0f, 4410}, ResampleCase{22050, 1, 0.5f, 4410},
                                           ResampleCase{44100, 2, 0.0f, 0}));
