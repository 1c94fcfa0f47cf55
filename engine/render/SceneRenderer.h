#pragma once
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/render/GpuResourceCache.h"
#include "platform/RenderBackend.h"

namespace engine {

class Engine;
class Scene;

// Each frame, gathers the scene's active renderers, sorts them and sends
// them through the main camera to the backend. Must not outlive the engine
// it is attached to.
class SceneRenderer {
public:
    explicit SceneRenderer(platform::RenderBackend& backend) : backend_(backend), cache_(backend) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Renders the engine's scene from its render hook.
    void Attach(Engine& engine);
    void Render(Scene& scene);

    glm::vec3 ambientColor{0.45f};
    // False: the render hook draws nothing (a headless run whose frames no one sees).
    bool drawFrames = true;
    std::size_t lastDrawCount() const { return lastDrawCount_; }
    const GpuResourceCache& cache() const { return cache_; }

private:
    platform::RenderBackend& backend_;
    GpuResourceCache cache_;
    Engine* engine_ = nullptr;
    std::size_t lastDrawCount_ = 0;
    bool warnedNoCamera_ = false;
};

} // namespace engine
