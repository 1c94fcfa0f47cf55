#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

// Keeps the anchors at `distance` apart (at most, with maxDistanceOnly: a
// rope). With autoConfigureDistance the distance is what it is when the
// joint is made.
class DistanceJoint2D : public Joint2D {
public:
    float distance() const { return distance_; }
    void setDistance(float distance);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool maxOnly);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                         b2Vec2 worldConnectedAnchor) override;

private:
    void Apply();
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    bool maxDistanceOnly_ = false;
};

} // namespace engine
