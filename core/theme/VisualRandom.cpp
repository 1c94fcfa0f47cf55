/*
 * Draws floats from one shared Mersenne Twister, seeded from std::random_device on first use.
 */
#include "core/theme/VisualRandom.h"

std::mt19937& VisualRandom::engine() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

float VisualRandom::Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine()); }
