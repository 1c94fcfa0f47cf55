/*
 * Turns a clip into 16-bit samples at the device's rate by stepping through the source and
 * interpolating linearly, with the pitch folded into the step.
 */
#include "platform/audio/sdl/ClipResampler.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<std::int16_t> ClipResampler::Convert(const AudioClip& clip, int deviceRate, int channels, float pitch) {
    std::vector<std::int16_t> out;
    // Written as a negated comparison so that a NaN pitch is refused too; it would otherwise make
    // the step NaN.
    if (clip.samples.empty() || clip.sampleRate <= 0 || deviceRate <= 0 || channels <= 0 || !(pitch > 0.0f)) return out;
    // Source samples per output frame: 22050 Hz at pitch 1 on a 44100 Hz device gives 0.5, so 4
    // samples become 8 frames and frame 3 averages samples 1 and 2.
    const double step = static_cast<double>(clip.sampleRate) * pitch / deviceRate;
    const std::size_t last = clip.samples.size() - 1;
    const auto frames = static_cast<std::size_t>(std::ceil(static_cast<double>(clip.samples.size()) / step));
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const std::size_t a = std::min(static_cast<std::size_t>(pos), last);
        // Past the final sample both neighbours are the same, so the tail holds its value instead
        // of reading beyond the clip.
        const std::size_t b = std::min(a + 1, last);
        const double t = pos - static_cast<double>(a);
        const double v = clip.samples[a] * (1.0 - t) + clip.samples[b] * t;
        const auto sample = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
        for (int c = 0; c < channels; ++c) out.push_back(sample);
    }
    return out;
}

} // namespace platform
