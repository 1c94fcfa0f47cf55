#pragma once
#include <string>

#include "platform/audio/AudioDevice.h"

// One audio source: the clip it holds, how it plays it, and the voice of its
// current play. Plays through the current sound manager.
class SoundChannel {
public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    SoundChannel() = default;
    // A source that goes away takes its loop with it.
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Restarts the held clip (a source plays one clip at a time).
    void Play();
    void Stop();
    void SetVolume(float value);
    bool isPlaying() const;

private:
    platform::VoiceId voice_ = platform::kNoVoice;
};
