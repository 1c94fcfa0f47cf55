/*
 * Builds a rigid Box2D distance joint between the two anchors and passes later changes of length
 * on to it. The fields hold the settings while no joint exists, and CreateJoint reads them when
 * Joint2D makes one.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <cmath>

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "platform/Log.h"

namespace engine {

void DistanceJoint2D::setDistance(float distance) {
    if (!std::isfinite(distance) || distance < 0.0f) {
        platform::Log::Error("DistanceJoint2D.distance on " + gameObject().ToString() + ": " +
                             std::to_string(distance) + " is not a valid distance, ignored");
        return;
    }
    distance_ = distance;
    // An explicit distance ends automatic mode; otherwise the next CreateJoint would overwrite it
    // with a measured one.
    autoDistance_ = false;
    Apply();
}

void DistanceJoint2D::setAutoConfigureDistance(bool automatic) {
    autoDistance_ = automatic;
    // The distance is measured in CreateJoint alone, so this needs a new joint and not just Apply.
    MarkDirty();
}

void DistanceJoint2D::setMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Apply();
}

void DistanceJoint2D::Apply() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    j->SetLength(distance_);
    j->SetMinLength(maxDistanceOnly_ ? 0.0f : distance_);
    j->SetMaxLength(distance_);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                                      b2Vec2 worldConnectedAnchor) {
    // The measured length is stored, so distance() reports it afterwards.
    if (autoDistance_) distance_ = b2Distance(worldAnchor, worldConnectedAnchor);
    b2DistanceJointDef def;
    // Initialize also sets the length from the anchors, so the length fields must be assigned
    // after it.
    def.Initialize(other, own, worldConnectedAnchor, worldAnchor);
    def.collideConnected = enableCollision();
    def.length = distance_;
    // With a minimum of zero the anchors may come closer but not part further: at distance 3 a gap
    // of 2 is left alone.
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.maxLength = distance_;
    def.stiffness = 0.0f; // rigid
    def.damping = 0.0f;
    return world.CreateJoint(&def);
}

} // namespace engine
