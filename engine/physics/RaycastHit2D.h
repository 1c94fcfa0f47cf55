#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The result of a ray or circle cast. A cast that hits nothing has no
// collider, distance 0 and tests false.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the body the collider is attached to; null for body-less colliders
    glm::vec2 point{0.0f};            // on the surface hit
    glm::vec2 normal{0.0f};           // surface normal there; minus the direction for a cast starting inside
    glm::vec2 centroid{0.0f};         // the ray point or the circle's centre at the hit
    float distance = 0.0f;            // along the normalised direction; 0 when the cast starts inside
    float fraction = 0.0f;            // distance over the cast's length

    explicit operator bool() const { return collider != nullptr; }
    GameObject& gameObject() const;
    const std::string& tag() const;
    const std::string& name() const;
    int layer() const;
};

} // namespace engine
