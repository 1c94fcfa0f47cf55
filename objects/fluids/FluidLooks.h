#pragma once
#include <memory>

namespace engine {
class Texture;
}

// The pools' patterns, drawn by code once: water a clear blue with pale
// ripples of light, lava glowing orange with darker crusts, so the two never
// read alike even at a glance.
class FluidLooks {
public:
    static std::shared_ptr<engine::Texture> Water();
    static std::shared_ptr<engine::Texture> Lava();
};
