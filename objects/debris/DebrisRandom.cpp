#include "objects/debris/DebrisRandom.h"

void DebrisRandom::Seed(std::uint32_t seed) { state_ = seed == 0 ? 2463534242u : seed; }

float DebrisRandom::Value() {
    // xorshift32: the same numbers with every compiler and library.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float DebrisRandom::Range(float min, float max) { return min + (max - min) * Value(); }
