/*
 * Every draw goes through Generate, which advances the one shared seed, so adding, dropping or
 * reordering a draw changes the values that follow.
 */
#include "core/GJRandom.h"

#include <cmath>

namespace {

constexpr std::uint32_t kMultiplier = 16807u;
constexpr std::uint32_t kModulus = 2147483647u;
constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;

} // namespace

std::uint32_t GJRandom::Generate() {
    const std::uint32_t product = seed * kMultiplier; // unsigned: wraps modulo 2^32
    seed = product % kModulus;
    return seed;
}

void GJRandom::SetSeed(std::uint32_t value) {
    // A zero state would stay zero for good.
    seed = value == 0 ? 1u : value;
    // One step is spent here: seed 1 becomes 16807 and the first draw returns 282475249.
    Generate();
}

int GJRandom::NextInt() { return static_cast<int>(Generate()); }

float GJRandom::NextDouble() {
    const float state = static_cast<float>(static_cast<double>(Generate()));
    return state * kTwoToMinus31;
}

float GJRandom::Value(float max) { return NextDouble() * max; }

int GJRandom::Range(int min, int max, bool inclusive) {
    const int span = inclusive ? max - min + 1 : max - min;
    float fraction = NextDouble();
    // A draw of 1 would give min + span, one past the last value.
    if (fraction >= 1.0f) fraction = std::nextafter(1.0f, 0.0f);
    const float product = fraction * static_cast<float>(span);
    int result = static_cast<int>(std::floor(product)) + min;
    // Float rounding of a large span must not step onto the excluded end either.
    if (span > 0 && result > min + span - 1) result = min + span - 1;
    return result;
}

float GJRandom::Range(float a, float b) { return a + (b - a) * NextDouble(); }

int GJRandom::Random(int n) { return static_cast<int>(std::floor(NextDouble() * static_cast<float>(n + 1))); }

int GJRandom::WeightedRandom(int min, int max, float exponent) {
    // An exponent above 1 leans towards min: from 1 to 4, a draw of 0.5 squared is 0.25 and gives
    // 2 instead of 3.
    const float weighted = std::pow(Value(1.0f), exponent);
    return static_cast<int>(std::floor(weighted * static_cast<float>(max - min + 1) + static_cast<float>(min)));
}
