/*
 * Recovers engine objects from the user data pointers of Box2D fixtures and joints, then asks the
 * layer table about contacts or tells a joint's owner that its joint is gone.
 */
#include "engine/physics/WorldListeners.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Joint2D.h"

namespace engine {

bool WorldListeners::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto* a = reinterpret_cast<const Collider2D*>(fixtureA->GetUserData().pointer);
    const auto* b = reinterpret_cast<const Collider2D*>(fixtureB->GetUserData().pointer);
    // A fixture without a collider in its user data touches nothing.
    if (!a || !b) return false;
    return layers_.ShouldCollide(a->gameObject().layer, b->gameObject().layer);
}

void WorldListeners::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->OnJointLost();
}

} // namespace engine
