#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Mesh;
}

// Flat, vertex-coloured shapes in the xy plane for the small pointers drawn
// over the level; shapes added later lie in front of earlier ones.
class FlatShapeMesh {
public:
    static constexpr int arcSegments = 16;

    void AddDisc(glm::vec2 centre, float radius, glm::vec4 color);
    // A bar of width 2 × radius with round ends at `a` and `b`.
    void AddCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color);
    void AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    void AddRing(glm::vec2 centre, float inner, float outer, glm::vec4 color);
    // Turns everything added so far about the origin.
    void Rotate(float degrees);

    std::shared_ptr<engine::Mesh> Build(const char* name) const;

private:
    // A convex outline filled from its first point.
    void AddFan(const std::vector<glm::vec2>& outline, glm::vec4 color);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> triangles_;
    float depth_ = 0.0f;
};
