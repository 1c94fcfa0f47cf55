#pragma once
#include <cstdint>

// The stream that sound choices draw from. It is kept apart from the level's
// stream so that switching sound off or on never changes how a level plays.
// Seeded by the level build.
class SoundRandom {
public:
    static void SetSeed(std::uint32_t value);
    // In [min, max); min when the range is empty.
    static int Range(int min, int max);

private:
    static inline std::uint32_t state = 1;
};
