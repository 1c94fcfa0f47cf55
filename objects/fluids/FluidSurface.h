#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

// The body of a pool's fluid, drawn from the basin's floor up to a surface
// that rolls in waves and carries a brighter crest. Works in world units
// around its object, whatever the pool's own scale. Purely visual: the
// waves follow the frame clock.
class FluidSurface : public engine::Component {
public:
    float width = 1.0f;
    float bottom = -0.5f;
    float surface = 0.5f;
    float amplitude = 0.12f;
    float wavelength = 3.0f;
    // Units per second the waves travel (negative: to the left).
    float waveSpeed = 1.5f;
    float crest = 0.3f;
    glm::vec4 bodyColor{1.0f};
    glm::vec4 crestColor{1.0f};
    // World units that one repeat of the pattern covers.
    float tile = 6.0f;

    engine::MeshRenderer* renderer() const { return renderer_; }
    // The surface's height at x (around the object) at the given time.
    float WaveAt(float x, double time) const;
    void Rebuild(double time);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<engine::Mesh> mesh_;
};
