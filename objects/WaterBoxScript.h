#pragma once
#include "objects/fluids/FluidPoolScript.h"

// A pool of water: props float at its wood line, miners sink slowly under
// its surface, and it puts out what burns.
class WaterBoxScript : public FluidPoolScript {
public:
    WaterBoxScript() : FluidPoolScript(-0.1f) {}

    engine::BuoyancyEffector2D* woodBuoyancy = nullptr;
    engine::BuoyancyEffector2D* minerBuoyancy = nullptr;
    engine::BoxCollider2D* minerCollider = nullptr;

protected:
    void SetupKind(const Shape& shape) override;
    glm::vec2 PatternScale(float length, float height) const override { return {length * 0.05f, height * 0.05f}; }
    void NoteTrigger(const engine::Collider2D& other, bool) override;
    // In front of the props, which show through it as sunk.
    float FluidDepth() const override { return 1.0f; }
};
