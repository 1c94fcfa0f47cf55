/*
 * Maps screen pixels onto a plane at a fixed distance before the camera, using its field of view
 * and pose.
 */
#include "screens/widgets/ScreenCanvas.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

// A 60 degree view 1000 pixels high gives 2 * 1 * tan(30°) / 1000, about 0.00115 units per pixel.
float ScreenCanvas::UnitsPerPixel(const engine::Camera& camera) {
    const float halfFov = glm::radians(camera.fieldOfView) * 0.5f;
    return 2.0f * distance * std::tan(halfFov) / camera.pixelSize().y;
}

void ScreenCanvas::Place(engine::Transform& transform, const engine::Camera& camera, glm::vec2 pixel) {
    const engine::Transform& eye = camera.transform();
    const glm::vec2 fromCentre = (pixel - camera.pixelSize() * 0.5f) * UnitsPerPixel(camera);
    transform.setPosition(eye.position() + eye.rotation() * glm::vec3(fromCentre, distance));
    transform.setRotation(eye.rotation());
}
