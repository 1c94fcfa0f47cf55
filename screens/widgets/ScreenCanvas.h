#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Camera;
class Transform;
}

// Screen widgets lie on a plane just in front of the main camera, sized so
// that a rectangle given in screen pixels (origin bottom left) covers
// exactly those pixels whatever the camera's pose.
class ScreenCanvas {
public:
    static constexpr float distance = 1.0f;
    // Drawn after everything of the level.
    static constexpr int overlayQueue = 4000;

    // World units of one screen pixel on the widget plane.
    static float UnitsPerPixel(const engine::Camera& camera);
    // Puts the transform's origin on the widget plane at the screen pixel,
    // facing the camera.
    static void Place(engine::Transform& transform, const engine::Camera& camera, glm::vec2 pixel);
};
