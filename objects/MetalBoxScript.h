#pragma once
#include "engine/physics/PhysicsMaterial2D.h"
#include "objects/ObstacleScript.h"

// A pushable metal box. While pushed its collider grips harder, so the box
// moves with the miner and stops with it instead of sliding on.
class MetalBoxScript : public ObstacleScript {
public:
    engine::PhysicsMaterial2D pushedMaterial{1.0f, 0.0f};
    engine::PhysicsMaterial2D srcMaterial;

    void StartPush() override;
    void StopPush() override;

protected:
    void Start() override;

private:
    engine::Collider2D* BoxCollider() const;
};
