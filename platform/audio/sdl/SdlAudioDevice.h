#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform {
struct MixerLibrary;
struct SdlLibrary;
} // namespace platform

namespace platform {

// SDL2_mixer. The device opens on first use; when it cannot (no sound card,
// CI) it says so once and stays silent for the rest of its life.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isSilent() const override;
    ClipId AddClip(const AudioClip& clip) override;
    VoiceId Play(ClipId clip, const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void FadeOut(VoiceId voice, int milliseconds) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

    // Opens now if not tried yet; false when the device is unavailable.
    bool Open();

private:
    enum class State { Unopened, Open, Failed };
    struct Chunk {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(ClipId clip, float pitch);
    // The channel of a live voice, or -1.
    int ChannelOf(VoiceId voice) const;

    State state_ = State::Unopened;
    const MixerLibrary* mix_ = nullptr; // set once the device opens
    const SdlLibrary* sdl_ = nullptr;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    std::vector<AudioClip> clips_;
    // Keyed by clip and pitch in hundredths, so a pitch seen once is converted once.
    std::map<std::pair<ClipId, int>, Chunk> chunks_;
    std::vector<std::uint32_t> generation_ = std::vector<std::uint32_t>(kChannels, 0);
};

} // namespace platform
