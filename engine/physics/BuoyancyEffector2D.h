#pragma once
#include "engine/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Physics2D;

// A fluid in the area of the trigger collider on the same object. Each
// physics step, every dynamic body touching the area gets, for the part of
// each of its colliders below the surface: buoyancy (density x that area
// against gravity and the body's gravity scale, at the area's centroid),
// linear and angular drag, and the flow force (flowMagnitude along
// flowAngle degrees, in proportion to how much of the collider is under).
// The surface is the horizontal line at surfaceLevel in the object's local
// space.
class BuoyancyEffector2D : public Component {
public:
    ~BuoyancyEffector2D() override;

    float density = 2.0f;
    float linearDrag = 1.0f;
    float angularDrag = 1.0f;
    float flowAngle = 0.0f;
    float flowMagnitude = 0.0f;
    float surfaceLevel = 0.0f;
    // Layers of the colliders that the fluid acts on.
    LayerMask colliderMask = LayerMask::All();

protected:
    void Awake() override;
    void OnEnable() override { active_ = true; }
    void OnDisable() override { active_ = false; }

private:
    friend class Physics2D;
    // Adds this step's forces.
    void Apply();

    Physics2D* physics_ = nullptr;
    bool active_ = false;
    bool warned_ = false;
};

} // namespace engine
