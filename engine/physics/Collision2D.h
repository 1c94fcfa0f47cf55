#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A solid contact between two colliders, as delivered to one of them.
// `collider` is the other side, `otherCollider` the receiver's own collider
// that touched (a body with several child colliders tells them apart by it).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // body of `collider`; null for terrain and other body-less colliders
    Rigidbody2D* otherRigidbody = nullptr; // body of `otherCollider`
    // The other body's velocity minus the receiver's, taken before the solver ran.
    glm::vec2 relativeVelocity{0.0f};
    // Empty on exit.
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
    // The other collider's object, tag, name and layer.
    GameObject& gameObject() const;
    const std::string& tag() const;
    const std::string& name() const;
    int layer() const;
};

} // namespace engine
