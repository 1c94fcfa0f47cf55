#pragma once
#include "objects/fluids/FluidPoolScript.h"

// A pool of lava: what floats in it catches fire, and its floor burns a
// miner who sinks to it.
class LavaBoxScript : public FluidPoolScript {
public:
    LavaBoxScript() : FluidPoolScript(0.1f) {}

    engine::BuoyancyEffector2D* buoyancy = nullptr;
    bool isHot = true;

protected:
    void SetupKind(const Shape& shape) override;
    glm::vec2 PatternScale(float length, float height) const override { return {length * 0.1f, height * 0.11f}; }
    // Behind the props (at 2) and in front of the basin's walls.
    float FluidDepth() const override { return 2.1f; }
};
