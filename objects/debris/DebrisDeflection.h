#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Collider2D;
}

// How a debris fragment leaves a prop or a deflector it flies into: bounced
// back softly about the line between them when it enters, sliding along
// while it stays. The terrain cells do the same for their own.
class DebrisDeflection {
public:
    static bool IsFragment(const engine::Collider2D& collider);
    // `own` is the deflector's collider (its material sounds the hit).
    static void Enter(const engine::Collider2D& own, glm::vec3 deflector, engine::Collider2D& fragment);
    static void Stay(glm::vec3 deflector, engine::Collider2D& fragment);
};
