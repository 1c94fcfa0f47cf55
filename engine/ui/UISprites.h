#pragma once
#include "engine/ui/Sprite.h"

namespace engine::ui {

// The interface's drawn pictures, made once: white shapes that images tint.
class UISprites {
public:
    // A rounded rectangle for sliced images; its corners are `radius` units.
    static Sprite RoundedRect(float radius = 36.0f);
    static Sprite Circle();
};

} // namespace engine::ui
