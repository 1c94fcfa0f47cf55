#pragma once
#include <glm/vec2.hpp>

// The one exit of a level definition.
struct ExitItem {
    glm::vec2 pos{0.0f, 0.0f};
    bool hidden = false;
};
