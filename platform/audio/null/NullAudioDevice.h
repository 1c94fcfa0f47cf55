/*
 * Gives fixed answers to the whole audio interface, so callers run the same code without sound.
 */
#pragma once
#include "platform/audio/AudioDevice.h"

namespace platform {

// Silent: keeps no samples and plays nothing.
class NullAudioDevice : public AudioDevice {
public:
    bool isSilent() const override { return true; }
    bool keepsSamples() const override { return false; }
    // Ids still count up 0, 1, 2, so each clip has its own even though its samples are dropped.
    ClipId AddClip(const AudioClip&) override { return nextClip_++; }
    VoiceId Play(ClipId, const PlayRequest&) override { return kNoVoice; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void FadeOut(VoiceId, int) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void StopAll() override {}

private:
    ClipId nextClip_ = 0;
};

} // namespace platform
