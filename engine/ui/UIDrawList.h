#pragma once
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/UIRect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// One textured rectangle of a canvas, in canvas units; `uv` is the part of
// the texture it shows (v up).
struct UIQuad {
    UIRect rect;
    UIRect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture; // null: plain colour
    float greyscale = 0.0f;
};

// The quads of one canvas in drawing order, cut to the masks around them.
class UIDrawList {
public:
    // Adds the quad clipped to `clip`; a quad outside it is dropped.
    void Add(UIQuad quad, const UIRect& clip);
    const std::vector<UIQuad>& quads() const { return quads_; }
    void Clear() { quads_.clear(); }

private:
    std::vector<UIQuad> quads_;
};

} // namespace engine::ui
