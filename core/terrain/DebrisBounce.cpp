/*
 * Turns the direction from fragment to cell centre into a new velocity, cut to a fifth on entry
 * and stripped of its part along that direction during contact.
 */
#include "core/terrain/DebrisBounce.h"

#include <glm/geometric.hpp>

#include "core/GJMath.h"

glm::vec2 DebrisBounce::Direction(glm::vec2 fragment, glm::vec2 cellCentre) {
    glm::vec2 d = cellCentre - fragment;
    float len = glm::length(d);
    return len > 0.00001f ? d / len : glm::vec2(0.0f);
}

glm::vec2 DebrisBounce::OnEnter(glm::vec2 velocity, glm::vec2 fragment, glm::vec2 cellCentre) {
    return GJMath::ReflectVector2(velocity, Direction(fragment, cellCentre)) * 0.2f;
}

glm::vec2 DebrisBounce::OnStay(glm::vec2 velocity, glm::vec2 fragment, glm::vec2 cellCentre) {
    // Projects the velocity onto the tangent: with the centre straight below, (3, -4) becomes (3,
    // 0).
    glm::vec2 p = GJMath::Perpendicular(Direction(fragment, cellCentre));
    return glm::dot(velocity, p) * p;
}
