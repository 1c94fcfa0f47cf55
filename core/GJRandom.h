#pragma once
#include <cstdint>

// The one seeded random stream of play. The build seeds it with the level id
// and the level's objects draw in a fixed order, so a level plays the same
// every time. The step wraps the product at 32 bits before the modulo; that
// wrap is part of every seeded level and must not be "fixed".
class GJRandom {
public:
    static void SetSeed(std::uint32_t value);
    static std::uint32_t GetSeed() { return seed; }

    static int NextInt();
    // In [0, 1]; the highest 63 states give exactly 1.
    static float NextDouble();
    static float Value(float max);
    // [min, max) or [min, max] when inclusive; never past the end even when the draw is 1.
    static int Range(int min, int max, bool inclusive);
    static float Range(float a, float b);
    static int Random(int n);
    static int WeightedRandom(int min, int max, float exponent);

private:
    static std::uint32_t Generate();
    static inline std::uint32_t seed = 1;
};
