/*
 * Makes a Box2D weld joint, rigid or springy in rotation. Both setters mark the joint dirty,
 * because frequency and damping ratio are turned into stiffness only in CreateJoint.
 */
#include "engine/physics/FixedJoint2D.h"

#include <cmath>

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "platform/Log.h"

namespace engine {

void FixedJoint2D::setFrequency(float hertz) {
    if (!std::isfinite(hertz) || hertz < 0.0f) {
        platform::Log::Error("FixedJoint2D.frequency on " + gameObject().ToString() + ": invalid, ignored");
        return;
    }
    frequency_ = hertz;
    MarkDirty();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    if (!std::isfinite(ratio) || ratio < 0.0f) {
        platform::Log::Error("FixedJoint2D.dampingRatio on " + gameObject().ToString() + ": invalid, ignored");
        return;
    }
    dampingRatio_ = ratio;
    MarkDirty();
}

// The connected anchor is unused: Initialize takes one world point for both bodies and records
// their current relative angle as the one to hold.
b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor, b2Vec2) {
    b2WeldJointDef def;
    def.Initialize(other, own, worldAnchor);
    def.collideConnected = enableCollision();
    // The conversion depends on the rotational inertia of both bodies. At frequency 0 stiffness
    // and damping stay zero, which Box2D treats as rigid, and the damping ratio has no effect.
    if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, other, own);
    return world.CreateJoint(&def);
}

} // namespace engine
