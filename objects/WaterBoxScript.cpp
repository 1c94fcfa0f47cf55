/*
 * Fits the water pool's colliders, buoyancy effectors and surface look to the shape it is given,
 * skipping parts that are not assigned. Its trigger hook only writes to the log.
 */
#include "objects/WaterBoxScript.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "objects/fluids/FluidSurface.h"

void WaterBoxScript::SetupKind(const Shape& shape) {
    const float m = shape.m, s = shape.s, h = shape.height;
    if (minerCollider) SizeBox(*minerCollider, shape.innerSize, shape.innerOffset);
    if (woodBuoyancy) {
        // The wood level lies lower than the miner level set further down: with h 6 and an inner
        // height of 6 this gives 1.5, the miner level 2.5.
        SetupEffector(*woodBuoyancy, (0.5f - 1.5f / h) * shape.innerSize.y);
        if (auto* box = woodBuoyancy->gameObject().GetComponent<engine::BoxCollider2D>())
            SizeBox(*box, shape.innerSize, shape.innerOffset);
    }
    if (minerBuoyancy) SetupEffector(*minerBuoyancy, (0.5f - 0.5f / h) * shape.innerSize.y);
    // The clamps keep the collider's size from going negative.
    if (fluidCollider)
        SizeBox(*fluidCollider, {std::max(0.0f, 1.0f - m), std::max(0.0f, 1.0f - s - m)}, {0.0f, -(s - m * 0.5f)});
    if (surface) {
        surface->amplitude = 0.14f;
        surface->wavelength = 3.2f;
        surface->crest = 0.22f;
        surface->bodyColor = {0.55f, 0.80f, 1.0f, 0.62f};
        surface->crestColor = {0.85f, 0.97f, 1.0f, 0.9f};
    }
}

void WaterBoxScript::NoteTrigger(const engine::Collider2D& other, bool) {
    Logger::Log("water trigger:" + other.gameObject().name);
}
