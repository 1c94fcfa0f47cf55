#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Mixer chunks have the device's rate and channel count; pitch is a change of
// playback speed, so it is folded into the same resampling.
class ClipResampler {
public:
    // Interleaved samples for `channels` outputs at `deviceRate`.
    static std::vector<std::int16_t> Convert(const AudioClip& clip, int deviceRate, int channels, float pitch);
};

} // namespace platform
