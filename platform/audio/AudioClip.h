#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Mono 16-bit samples; backends convert to what the device wants.
struct AudioClip {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace platform
