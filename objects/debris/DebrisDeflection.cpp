/*
 * Changes the velocity of debris fragments that touch a deflector, using the direction from
 * fragment to deflector. Enter sounds the hit and bounces the fragment, while Stay leaves it only
 * the motion across that direction; both ignore colliders without the fragment tag or a body.
 */
#include "objects/debris/DebrisDeflection.h"

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/debris/SplitterPart.h"

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kBounce = 0.2f;

// Unit vector from the fragment to the deflector, zero when on top of it.
glm::vec2 Towards(glm::vec3 deflector, const engine::Collider2D& fragment) {
    const glm::vec3 d3 = deflector - fragment.transform().position();
    const glm::vec2 d(d3.x, d3.y);
    const float len = glm::length(d);
    return len < kTiny ? glm::vec2(0.0f) : d / len;
}

} // namespace

bool DebrisDeflection::IsFragment(const engine::Collider2D& collider) { return collider.tag() == "splitter"; }

void DebrisDeflection::Enter(const engine::Collider2D& own, glm::vec3 deflector, engine::Collider2D& fragment) {
    engine::Rigidbody2D* body = fragment.attachedRigidbody();
    if (!IsFragment(fragment) || !body) return;
    // The sound comes first because its volume depends on the incoming speed, before the bounce
    // cuts it to a fifth.
    if (auto* part = fragment.gameObject().GetComponent<SplitterPart>()) part->CollisionSound(own, body->velocity());
    body->setVelocity(GJMath::ReflectVector2(body->velocity(), Towards(deflector, fragment)) * kBounce);
}

void DebrisDeflection::Stay(glm::vec3 deflector, engine::Collider2D& fragment) {
    engine::Rigidbody2D* body = fragment.attachedRigidbody();
    if (!IsFragment(fragment) || !body) return;
    const glm::vec2 p = GJMath::Perpendicular(Towards(deflector, fragment));
    // Removes the motion towards or away from the deflector: with the deflector straight to the
    // right, (3, 4) becomes (0, 4). The sign of p cancels out.
    body->setVelocity(p * glm::dot(body->velocity(), p));
}
