#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Camera;
}

// Screen pixels to the play plane z = 0 and back, through the perspective
// camera.
class ScreenMapping {
public:
    explicit ScreenMapping(const engine::Camera* camera = nullptr) : camera_(camera) {}

    void SetCamera(const engine::Camera* camera) { camera_ = camera; }
    bool valid() const { return camera_ != nullptr; }
    // The world point the camera shows at the screen point; the origin (logged)
    // when there is no camera or the ray misses the plane.
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;

private:
    const engine::Camera* camera_;
};
