#include "miners/rules/LadderChance.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(20240611u);
    return gen;
}
} // namespace

void LadderChance::Reseed(std::uint32_t seed) { Generator().seed(seed); }

float LadderChance::Next() {
    if (source) return source();
    // 24 bits straight from the engine: the same on every standard library.
    return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}
