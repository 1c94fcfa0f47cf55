/*
 * Draws numbers by multiplying one shared state modulo 2147483647 and folding the result into the
 * range asked for.
 */
#include "core/audio/SoundRandom.h"

namespace {

constexpr std::uint64_t kMultiplier = 48271u;
constexpr std::uint64_t kModulus = 2147483647u;

} // namespace

void SoundRandom::SetSeed(std::uint32_t value) {
    state = static_cast<std::uint32_t>(value % kModulus);
    // A state of 0 would stay 0 under multiplication, so a seed of 0 or 2147483647 becomes 1.
    if (state == 0) state = 1;
}

int SoundRandom::Range(int min, int max) {
    // An empty range returns before the state moves, so it uses up no draw.
    if (max <= min) return min;
    state = static_cast<std::uint32_t>((state * kMultiplier) % kModulus);
    return min + static_cast<int>(state % static_cast<std::uint32_t>(max - min));
}
