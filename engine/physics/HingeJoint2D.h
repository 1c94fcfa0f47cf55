#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

struct JointAngleLimits2D {
    float min = 0.0f; // degrees
    float max = 0.0f;
};

struct JointMotor2D {
    float motorSpeed = 0.0f; // degrees per second
    float maxMotorTorque = 10000.0f;
};

// A pin at the anchor about which the body turns, with optional angle
// limits and motor. The angle is the body's turn relative to the connected
// body (or the world) since the joint was made, in degrees.
class HingeJoint2D : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D motor);

    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                         b2Vec2 worldConnectedAnchor) override;

private:
    void Apply();
    bool useLimits_ = false;
    bool useMotor_ = false;
    JointAngleLimits2D limits_;
    JointMotor2D motor_;
};

} // namespace engine
