#pragma once
#include <glm/vec2.hpp>

// How a debris fragment leaves a terrain cell it hits: bounced back about the
// direction to the cell's centre, then sliding along the cell while it stays.
class DebrisBounce {
public:
    // Unit vector from the fragment to the cell centre; zero when they coincide.
    static glm::vec2 Direction(glm::vec2 fragment, glm::vec2 cellCentre);
    static glm::vec2 OnEnter(glm::vec2 velocity, glm::vec2 fragment, glm::vec2 cellCentre);
    static glm::vec2 OnStay(glm::vec2 velocity, glm::vec2 fragment, glm::vec2 cellCentre);
};
