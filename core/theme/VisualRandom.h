#pragma once
#include <random>

// The unseeded random source for purely visual scatter. It must never be the
// level's seeded stream: drawing from that per frame would make play depend
// on the frame rate.
class VisualRandom {
public:
    static float Range(float min, float max);
    static std::mt19937& engine();
};
