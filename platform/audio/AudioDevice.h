#pragma once
#include "platform/audio/AudioClip.h"

namespace platform {

using ClipId = int;
using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

struct PlayRequest {
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback speed factor
    bool loop = false;
};

// Plays clips on mixer channels. A voice names one play of a clip; it goes
// stale when its channel is reused, so an old voice never touches a new sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // True when nothing reaches a speaker (headless, or the device failed).
    virtual bool isSilent() const = 0;
    // False when the device never plays whatever clips it is given, so they
    // need not be made.
    virtual bool keepsSamples() const { return true; }
    virtual ClipId AddClip(const AudioClip& clip) = 0;
    // kNoVoice when nothing plays.
    virtual VoiceId Play(ClipId clip, const PlayRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void FadeOut(VoiceId voice, int milliseconds) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
};

} // namespace platform
