#pragma once
#include <cstddef>

namespace platform {
class RenderBackend;
}

namespace engine {
class Camera;
class GpuResourceCache;
class Scene;
} // namespace engine

namespace engine::ui {

class Canvas;
class UIDrawList;

// Draws the scene's canvases after the level: world canvases through the
// camera, then the screen canvases over everything, in pixels.
class CanvasRenderer {
public:
    // The canvas's quads in drawing order, masks and group alphas applied.
    static void BuildDrawList(Canvas& canvas, UIDrawList& list);
    // Returns the number of draw calls sent.
    static std::size_t Draw(Scene& scene, const Camera* camera, platform::RenderBackend& backend,
                            GpuResourceCache& cache);
};

} // namespace engine::ui
