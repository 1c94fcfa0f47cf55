#pragma once
#include <memory>

#include <glm/vec4.hpp>

namespace engine {
class Texture;
}

namespace engine::ui {

// A picture for interface images: a texture and, for sliced drawing, the
// texels at each edge (left, bottom, right, top) that keep their size
// while the middle stretches. `unitsPerTexel` sizes those edges on the canvas.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    glm::vec4 border{0.0f};
    float unitsPerTexel = 1.0f;
};

} // namespace engine::ui
