#pragma once
#include "engine/Component.h"

// Beside the obstacle behaviour of an arc wall: the arc's radius and sweep.
class ArcWallScript : public engine::Component {
public:
    float radius = 0.0f;
    float angle = 0.0f; // radians

    void Setup(float arcRadius, float arcAngle) {
        radius = arcRadius;
        angle = arcAngle;
    }
    // Drops what the arc built; the mesh comes with the mechanical props.
    void CleanUp() {}
};
