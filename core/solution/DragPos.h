#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

// One point of the finger's path, in world hundredths.
class DragPos {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;

    DragPos() = default;
    DragPos(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
    explicit DragPos(glm::vec2 pos);

    glm::vec2 ToVector2() const;

    bool operator==(const DragPos&) const = default;
};
