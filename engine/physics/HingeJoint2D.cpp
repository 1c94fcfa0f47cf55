/*
 * Pins two bodies together with a Box2D revolute joint. Settings are kept in degrees and converted
 * to radians on the way into Box2D, and angle and speed are converted back on the way out. Setters
 * store first and then call Apply, so a change reaches a live joint at once and otherwise waits in
 * the fields for CreateJoint.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/PhysicsMath.h"
#include "platform/Log.h"

namespace engine {

using physmath::kDegToRad;
using physmath::kRadToDeg;

void HingeJoint2D::setUseLimits(bool use) {
    useLimits_ = use;
    Apply();
}

void HingeJoint2D::setLimits(JointAngleLimits2D limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
        platform::Log::Error("HingeJoint2D.limits on " + gameObject().ToString() + ": not finite, ignored");
        return;
    }
    // Reversed limits are put in order, not refused: 30 and -10 become -10 and 30. Box2D asserts
    // that lower does not exceed upper.
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    limits_ = limits;
    Apply();
}

void HingeJoint2D::setUseMotor(bool use) {
    useMotor_ = use;
    Apply();
}

void HingeJoint2D::setMotor(JointMotor2D motor) {
    if (!std::isfinite(motor.motorSpeed) || !std::isfinite(motor.maxMotorTorque) || motor.maxMotorTorque < 0.0f) {
        platform::Log::Error("HingeJoint2D.motor on " + gameObject().ToString() + ": invalid, ignored");
        return;
    }
    motor_ = motor;
    Apply();
}

// Hands over the same settings that CreateJoint puts in the definition, so a new setting has to be
// added in both places.
void HingeJoint2D::Apply() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min * kDegToRad, limits_.max * kDegToRad);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
}

// Gives 0 when there is no joint, which looks the same as a joint at rest in its starting pose;
// isBuilt() tells them apart.
float HingeJoint2D::jointAngle() const {
    const auto* j = static_cast<const b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    const auto* j = static_cast<const b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                                   b2Vec2 worldConnectedAnchor) {
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    // Each anchor is stored in its own body's space. The two world points may differ, and then the
    // solver pulls them together.
    def.localAnchorA = other->GetLocalPoint(worldConnectedAnchor);
    def.localAnchorB = own->GetLocalPoint(worldAnchor);
    // Makes the pose at creation angle zero: with bodies at 30 and 10 degrees the reference is 20
    // and the joint reads 0. The limits count from there, and a rebuilt joint starts from zero
    // again.
    def.referenceAngle = own->GetAngle() - other->GetAngle();
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * kDegToRad;
    def.upperAngle = limits_.max * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

} // namespace engine
