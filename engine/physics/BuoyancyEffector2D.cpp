/*
 * Applies fluid forces to dynamic bodies that touch a trigger collider. Awake registers the
 * effector with the scene's physics world and the destructor takes it out again. Apply finds the
 * trigger, walks the contacts of its body and, for each touching solid fixture, adds forces in
 * proportion to the area below the surface.
 */
#include "engine/physics/BuoyancyEffector2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/SubmergedArea.h"
#include "platform/Log.h"

namespace engine {

BuoyancyEffector2D::~BuoyancyEffector2D() {
    // Null when Awake never ran, and then there is nothing to unregister.
    if (physics_) physics_->RemoveEffector(this);
}

void BuoyancyEffector2D::Awake() {
    physics_ = &scene().physics();
    physics_->AddEffector(this);
}

void BuoyancyEffector2D::Apply() {
    if (!active_ || !alive()) return;
    // The first built trigger on the object is the fluid area; further triggers are ignored.
    const Collider2D* area = nullptr;
    for (Collider2D* c : gameObject().GetComponents<Collider2D>())
        if (c->isTrigger() && c->isBuilt()) {
            area = c;
            break;
        }
    if (!area) {
        if (!warned_)
            platform::Log::Warning("BuoyancyEffector2D on " + gameObject().ToString() +
                                   ": needs a trigger collider on the same object");
        // Keeps the warning to one per component, as Apply would otherwise repeat it on each call.
        warned_ = true;
        return;
    }
    // Only the height is kept, so the surface stays horizontal even when the object is turned.
    const float surfaceY = transform().TransformPoint({0.0f, surfaceLevel, 0.0f}).y;
    const b2Vec2 gravity = physics_->world().GetGravity();
    const float angle = flowAngle * physmath::kDegToRad;
    const b2Vec2 flow(flowMagnitude * std::cos(angle), flowMagnitude * std::sin(angle));

    for (b2Fixture* mine : area->fixtures()) {
        // The list belongs to the body, which may carry other colliders too, so contacts that do
        // not involve this fixture leave other null and are skipped below.
        for (b2ContactEdge* e = mine->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            if (!contact->IsTouching()) continue;
            b2Fixture* other = nullptr;
            if (contact->GetFixtureA() == mine)
                other = contact->GetFixtureB();
            else if (contact->GetFixtureB() == mine)
                other = contact->GetFixtureA();
            if (!other || other->IsSensor()) continue;
            b2Body* body = other->GetBody();
            if (body->GetType() != b2_dynamicBody) continue;
            const auto* collider = reinterpret_cast<const Collider2D*>(other->GetUserData().pointer);
            if (!collider || !colliderMask.Contains(collider->gameObject().layer)) continue;
            const SubmergedArea wet = SubmergedArea::Of(*other->GetShape(), body->GetTransform(), surfaceY);
            if (wet.area <= 0.0f) continue;
            // The minus turns gravity into lift: density 2, area 0.5, gravity scale 1 and gravity
            // (0, -10) give (0, 10).
            const b2Vec2 buoyancy = (-density * wet.area * body->GetGravityScale()) * gravity;
            body->ApplyForce(buoyancy, wet.centroid, true);
            const b2Vec2 v = body->GetLinearVelocityFromWorldPoint(wet.centroid);
            body->ApplyForce((-linearDrag * wet.area) * v, wet.centroid, true);
            const float mass = body->GetMass();
            // Guards the division by mass below.
            if (mass > 0.0f)
                body->ApplyTorque(-angularDrag * wet.area * body->GetInertia() / mass * body->GetAngularVelocity(),
                                  true);
            // The submerged share scales the flow: area 1 of 4 under water gets a quarter of it.
            if (wet.shapeArea > 0.0f) body->ApplyForce((wet.area / wet.shapeArea) * flow, wet.centroid, true);
        }
    }
}

} // namespace engine
