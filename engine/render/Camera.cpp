/*
 * Converts between screen pixels and world space through a view and a projection matrix built
 * afresh on each call, so field changes take effect at once. Picking unprojects a pixel into a ray
 * and can then intersect it with a z plane. The opposite direction projects a world point and
 * returns its depth with the pixel.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

} // namespace

Camera* Camera::main() { return Engine::hasCurrent() ? FindMain(Engine::current().scene()) : nullptr; }

Camera* Camera::FindMain(Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : scene.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->tag() == "MainCamera") return c;
        // Kept as the fallback while the search for the tag goes on.
        if (!first) first = c;
    }
    return first;
}

// At least one pixel each way, so aspect() and the screen conversions never divide by zero.
glm::vec2 Camera::pixelSize() const { return glm::max(scene().engine().input().screenSize, glm::vec2(1.0f)); }

float Camera::aspect() const {
    const glm::vec2 size = pixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Pose without scale; the flip turns the camera's +z forward into GL's -z.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f) * kDegToRad;
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range from collapsing: with near at 0.3, far is at least 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(fov, aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Pixels to -1..1: on an 800 wide screen, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    const glm::vec2 ndc = screen / pixelSize() * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous and need the divide by w before they can be subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::optional<glm::vec3> Camera::ScreenToWorldPoint(const glm::vec2& screen, float planeZ) const {
    const Ray ray = ScreenPointToRay(screen);
    // Below this the ray is parallel to the plane up to rounding.
    if (std::fabs(ray.direction.z) < 1e-5f) return std::nullopt;
    // Measured from the ray's origin, which lies on the near plane.
    const float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0.0f) return std::nullopt;
    glm::vec3 p = ray.origin + ray.direction * t;
    // Removes the rounding error left by the multiplication.
    p.z = planeZ;
    return p;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // A point level with the camera has w near zero; the substitute avoids dividing by it.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // The view looks down -z, so negating makes depth positive in front.
    return {(ndc + 1.0f) * 0.5f * pixelSize(), -view.z};
}

} // namespace engine
