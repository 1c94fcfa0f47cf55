#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

// Keeps its object at a point of the screen: `anchor` is a fraction of the
// screen (0..1 each way), `offset` and `size` are pixels. The object's
// sprite or text renderer is sized to `size` (a text to its height).
class ScreenAnchor : public engine::Component {
public:
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f, 40.0f};

    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    };
    // The pixels covered, centred on the anchored point, for a screen of `screen` pixels.
    Rect PixelRect(glm::vec2 screen) const;

protected:
    void LateUpdate() override;
};
