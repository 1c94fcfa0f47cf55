#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace engine {
class Mesh;
}

// Beside the obstacle behaviour of an arc wall: a curved wall swept about
// the prop's position, built as a mesh and a solid polygon.
class ArcWallScript : public engine::Component {
public:
    // Past these the outline would fold onto itself.
    static constexpr float kMinRadius = 0.7f;
    static constexpr float kMinAngle = 0.05f;
    static constexpr float kMaxAngle = 6.2331853f; // a full turn less kMinAngle
    static constexpr int kMaxSegments = 64;

    float radius = 0.0f;
    float angle = 0.0f; // radians, as built
    std::shared_ptr<engine::Mesh> mesh;

    // `arcAngle` in radians.
    void Setup(float arcRadius, float arcAngle);
    void CleanUp();

    static float ClampAngle(float arcAngle);
    static float ClampRadius(float arcRadius);
    static int Segments(float arcAngle);
    // The collider: the outer arc out, then the inner arc back.
    static std::vector<glm::vec2> Outline(float arcRadius, float arcAngle);
    static std::shared_ptr<engine::Mesh> BuildMesh(float arcRadius, float arcAngle);
};
