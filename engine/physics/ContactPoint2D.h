#pragma once
#include <glm/glm.hpp>

namespace engine {

// One point of a solid contact, as seen by the receiving collider.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Unit normal pointing from the other collider towards the receiver.
    glm::vec2 normal{0.0f};
    float separation = 0.0f;    // negative while overlapping
    float normalImpulse = 0.0f; // applied by the step that reported it
    float tangentImpulse = 0.0f;
};

} // namespace engine
