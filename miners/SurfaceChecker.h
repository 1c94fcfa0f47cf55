#pragma once
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "miners/ICollisionChecker.h"
#include "objects/sound/MaterialType.h"

namespace engine {
class Collider2D;
struct Collision2D;
} // namespace engine
class MinerScript;

// The miner's ground probe: a circle cast straight down from its body.
class SurfaceChecker : public ICollisionChecker {
public:
    SurfaceChecker(engine::Collider2D* colliderRef, float distance, engine::LayerMask layerMask);

    void Check() override;
    bool IsCollided() const override;
    float DistanceFromCollision() const override;
    engine::GameObject* collidedObject() const override;

    MaterialType GetFloorMaterial(engine::LayerMask floorMask) const;
    // What a contact of the foot or body does to the miner's footing.
    static void CheckFloorNormal(MinerScript& miner, const engine::Collision2D& contact);

    engine::Ref<engine::Collider2D> colliderRef;
    float distance;
    engine::LayerMask layerMask;
    glm::vec3 threshold{0.0f, 0.5f, 0.0f};
    float radius = 0.5f;
    engine::RaycastHit2D hit;

private:
    bool HitAlive() const;
};
