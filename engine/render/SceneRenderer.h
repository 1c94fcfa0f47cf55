#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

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

    // Frames whose static layers were drawn again into the kept picture.
    std::size_t keptLayerRedraws() const { return keptLayerRedraws_; }

private:
    // What a kept picture shows: the frame's light and camera and every
    // static draw; a picture is drawn again when any of it differs.
    struct KeptDraw {
        std::uint64_t mesh = 0, meshVersion = 0, texture = 0, textureVersion = 0;
        platform::DrawCall call;
        bool operator==(const KeptDraw& o) const;
    };
    struct KeptPicture {
        glm::ivec2 size{0};
        platform::FrameSetup setup;
        std::vector<KeptDraw> draws;
        bool operator==(const KeptPicture& o) const;
    };

    platform::RenderBackend& backend_;
    GpuResourceCache cache_;
    Engine* engine_ = nullptr;
    std::size_t lastDrawCount_ = 0;
    bool warnedNoCamera_ = false;
    KeptPicture kept_;
    bool haveKept_ = false;
    std::size_t keptLayerRedraws_ = 0;
};

} // namespace engine
