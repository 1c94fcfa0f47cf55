#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine::ui {

// Lines up the active child widgets of its widget in a row (left to right)
// or a column (top to bottom), `spacing` apart inside `padding` (left,
// bottom, right, top). Children keep their size along the line;
// `childAlignment` (0..1 each way) places the line and, unless
// `expandCrossAxis`, each child across it. Disabled, it leaves children
// where they are.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Row;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f};
    glm::vec2 childAlignment{0.5f};
    bool expandCrossAxis = false;

    void Arrange();
};

} // namespace engine::ui
