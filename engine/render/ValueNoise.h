#pragma once
#include <cstdint>

namespace engine {

// Tileable value noise for procedural textures. Fixed by its seed, so the
// art looks the same on every start; it has nothing to do with play.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // In [0, 1]; the lattice wraps every `period` cells.
    float Sample(float x, float y, int period) const;
    // Sum of octaves, each twice as fine and half as strong; in [0, 1].
    float Fractal(float x, float y, int period, int octaves) const;

private:
    float Lattice(int x, int y) const;
    std::uint32_t seed_;
};

} // namespace engine
