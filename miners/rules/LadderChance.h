#pragma once
#include <cstdint>
#include <functional>

// The draws that decide whether a miner takes a ladder and which way it
// steps off. Kept apart from the level generator, yet reproducible: the same
// level and touches give the same play. Tests may replace `source`.
class LadderChance {
public:
    // Uniform in [0, 1).
    static float Next();
    static void Reseed(std::uint32_t seed);
    static inline std::function<float()> source;
};
