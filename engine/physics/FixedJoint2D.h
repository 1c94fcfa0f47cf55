#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

// Welds the body to the connected body (or the world) as they are placed
// when the joint is made. A frequency above 0 makes the weld springy.
class FixedJoint2D : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                         b2Vec2 worldConnectedAnchor) override;

private:
    float frequency_ = 0.0f;
    float dampingRatio_ = 0.0f;
};

} // namespace engine
