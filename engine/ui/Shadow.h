#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {

// Draws the widget's graphic once more under itself, moved by
// `effectDistance` (canvas units) in `effectColor`.
class Shadow : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{3.0f, -3.0f};
};

} // namespace engine::ui
