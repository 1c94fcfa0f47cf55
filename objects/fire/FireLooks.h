#pragma once
#include <memory>

#include <glm/vec2.hpp>

namespace engine {
class ParticleSystem;
class Texture;
} // namespace engine

// How fire shows, drawn by code: tongues of flame rising from a burning
// piece, yellow at the root and red as they fade, big enough to read on a
// phone over a prop of one cell.
class FireLooks {
public:
    // A soft round blob, clear at its edge: one tongue of flame.
    static std::shared_ptr<engine::Texture> Flame();
    // Sets an emitter up to burn over an area of `size` world units.
    static void Flames(engine::ParticleSystem& emitter, glm::vec2 size);
};
