#pragma once
#include <cstdint>

// The scatter of debris bursts. Fragments are bodies in the level's physics
// world, so where they start shifts the order in which the world meets every
// other contact: they draw from a stream of their own, seeded at each level
// build, so a level plays the same on every run while the level's stream
// (GJRandom) is left as play shapes it.
class DebrisRandom {
public:
    static void Seed(std::uint32_t seed);
    // In [0, 1).
    static float Value();
    static float Range(float min, float max);

private:
    static inline std::uint32_t state_ = 2463534242u;
};
