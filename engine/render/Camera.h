#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/Component.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

// A perspective camera posed by its transform; it looks along its forward
// (+z when unrotated), with +y up. Screen points are pixels of the engine's
// Input::screenSize, origin bottom left.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The camera tagged "MainCamera" in the current engine's scene, else the
    // first active one; null when there is none.
    static Camera* main();
    static Camera* FindMain(Scene& scene);

    glm::vec2 pixelSize() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const; // GL view: looks down -z
    glm::mat4 projectionMatrix() const;

    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // Where the ray through the screen point meets the plane z = planeZ;
    // none when it runs parallel to the plane or meets it behind the camera.
    std::optional<glm::vec3> ScreenToWorldPoint(const glm::vec2& screen, float planeZ = 0.0f) const;
    // x, y in screen pixels; z the distance in front of the camera in world units.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

} // namespace engine
