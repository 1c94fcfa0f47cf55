/*
 * Renders a recipe in floating point, then scales it to 16-bit samples. Tone and noise are mixed
 * under an envelope, the ends are treated according to whether the clip loops, and only then is
 * the peak measured, so the fades and blends count towards the final level.
 */
#include "core/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kEdgeSeconds = 0.002f; // keeps one-shots from clicking at their ends
constexpr float kCrossfadeSeconds = 0.05f;

// A xorshift generator giving white noise from about -1 to 1. A state of 0 would stay 0 for good,
// so seed 0 is replaced by 1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

std::vector<float> Synthesise(const ClipRecipe& r, int sampleRate, std::size_t count, float envelopeSeconds) {
    std::vector<float> out(count);
    Noise noise(r.seed);
    const double endHz = r.endHz > 0.0f ? r.endHz : r.startHz;
    double phase = 0.0;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float v = 0.0f;
        if (r.startHz > 0.0f && r.toneLevel > 0.0f) {
            // The glide moves by equal ratios: halfway from 180 to 420 Hz it is at about 275 Hz,
            // not 300. The cap holds the end pitch through a loop's extra tail.
            const double hz = r.startHz * std::pow(endHz / r.startHz, std::min(1.0f, t / envelopeSeconds));
            // Summing the phase step by step keeps the wave continuous while the pitch changes.
            phase += kTwoPi * hz / sampleRate;
            v += r.toneLevel * static_cast<float>(std::sin(phase) + r.overtone * std::sin(2.0 * phase));
        }
        if (r.noiseLevel > 0.0f) {
            filtered += r.noiseBrightness * (noise.Next() - filtered);
            v += r.noiseLevel * filtered;
        }
        float envelope = r.attack > 0.0f ? std::min(1.0f, t / r.attack) : 1.0f;
        if (r.decay > 0.0f) envelope *= std::exp(-r.decay * t);
        // The tremolo factor swings between 0.2 and 1, so it never silences the sound.
        if (r.tremoloHz > 0.0f) envelope *= 0.6f + 0.4f * static_cast<float>(std::sin(kTwoPi * r.tremoloHz * t));
        out[i] = v * envelope;
    }
    return out;
}

// Blends the extra tail into the head so the loop's seam is continuous.
void CloseLoop(std::vector<float>& samples, std::size_t length) {
    const std::size_t fade = samples.size() - length;
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the head is wholly the first tail sample, the natural successor of the last one
        // kept.
        samples[i] = samples[i] * w + samples[length + i] * (1.0f - w);
    }
    samples.resize(length);
}

void FadeEdges(std::vector<float>& samples, std::size_t edge) {
    edge = std::min(edge, samples.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(edge);
        samples[samples.size() - 1 - i] *= w;
        // With an edge of 44 samples the fade-in takes 11 and the fade-out all 44.
        if (i * 4 < edge) samples[i] *= w * 4.0f; // a shorter fade-in keeps the attack sharp
    }
}

} // namespace

platform::AudioClip ClipSynth::Render(const ClipRecipe& recipe, int sampleRate) {
    platform::AudioClip clip;
    clip.sampleRate = sampleRate;
    const auto length = static_cast<std::size_t>(std::lround(recipe.seconds * static_cast<float>(sampleRate)));
    if (length == 0 || sampleRate <= 0) return clip;
    // The cap at length keeps the blend within the head of a very short loop.
    const auto extra = recipe.loop ? std::min(length, static_cast<std::size_t>(kCrossfadeSeconds * sampleRate)) : 0;
    std::vector<float> samples = Synthesise(recipe, sampleRate, length + extra, recipe.seconds);
    if (recipe.loop)
        CloseLoop(samples, length);
    else
        FadeEdges(samples, static_cast<std::size_t>(kEdgeSeconds * static_cast<float>(sampleRate)));

    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // A silent clip gets gain 0, which avoids dividing by zero.
    const float gain = loudest > 0.0f ? std::clamp(recipe.peak, 0.0f, 1.0f) / loudest : 0.0f;
    clip.samples.reserve(length);
    for (float s : samples)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(s * gain * 32767.0f), -32767L, 32767L)));
    return clip;
}
