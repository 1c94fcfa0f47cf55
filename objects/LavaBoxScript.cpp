/*
 * Fits the buoyancy area, the fluid's collider and the look of the surface to the pool's shape,
 * skipping whichever of them is not set.
 */
#include "objects/LavaBoxScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "objects/fluids/FluidSurface.h"

void LavaBoxScript::SetupKind(const Shape& shape) {
    const float m = shape.m, s = shape.s;
    if (buoyancy) {
        // For height 10 the factor is 0.45, just under the top edge at 0.5.
        SetupEffector(*buoyancy, (0.5f - 0.5f / shape.height) * shape.innerSize.y);
        if (auto* box = buoyancy->gameObject().GetComponent<engine::BoxCollider2D>())
            SizeBox(*box, {std::max(0.0f, 1.0f - m), std::max(0.0f, 1.0f - m)}, {0.0f, m * 0.5f});
    }
    // With m = 0.1 and s = 0.2 the box is 0.9 by 0.7, moved down by 0.05. The floor of zero keeps
    // large margins from giving a negative size.
    if (fluidCollider)
        SizeBox(*fluidCollider, {std::max(0.0f, 1.0f - m), std::max(0.0f, 1.0f - s - m)}, {0.0f, -(s - m) * 0.5f});
    if (surface) {
        surface->amplitude = 0.07f;
        surface->wavelength = 4.5f;
        surface->waveSpeed *= 0.35f;
        surface->crest = 0.35f;
        surface->bodyColor = {1.0f, 1.0f, 1.0f, 1.0f};
        surface->crestColor = {1.0f, 0.95f, 0.55f, 1.0f};
    }
}
