/*
 * Hashes integer lattice points to values in [0, 1] and blends the four around a position with
 * eased weights; Fractal stacks such samples at doubling frequency. Results depend only on the
 * seed and the arguments.
 */
#include "engine/render/ValueNoise.h"

#include <cmath>

namespace engine {
namespace {

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

float ValueNoise::Lattice(int x, int y) const {
    std::uint32_t h =
        seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float ValueNoise::Sample(float x, float y, int period) const {
    if (period < 1) period = 1;
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // The % of a negative number keeps its sign, so the period is added and the remainder taken
    // again: with period 4, -1 stays -1, then becomes 3.
    const auto wrap = [period](int v) { return ((v % period) + period) % period; };
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const float a = Lattice(wrap(x0), wrap(y0)), b = Lattice(wrap(x0 + 1), wrap(y0));
    const float c = Lattice(wrap(x0), wrap(y0 + 1)), d = Lattice(wrap(x0 + 1), wrap(y0 + 1));
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

float ValueNoise::Fractal(float x, float y, int period, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += Sample(x, y, period) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        // The period doubles along with the coordinates, so each octave repeats over the same
        // input distance.
        period *= 2;
        weight *= 0.5f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

} // namespace engine
