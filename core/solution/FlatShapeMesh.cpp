/*
 * Collects coloured triangles in three growing arrays and hands them to an engine mesh in Build.
 * Discs, capsules and rounded rectangles are first traced as counter-clockwise outlines by
 * AppendArc and then filled by AddFan; a ring has a hole, so it writes its own vertices and
 * triangles. Each shape ends by lowering the shared depth, so the order of the calls decides what
 * covers what.
 */
#include "core/solution/FlatShapeMesh.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace {

constexpr float kPi = 3.14159265f;
// Each shape sits this much nearer the camera than the one before it.
constexpr float kLayer = 0.002f;

// Half a circle around `centre`, from angle `from` on, counter-clockwise.
void AppendArc(std::vector<glm::vec2>& out, glm::vec2 centre, float radius, float from, float sweep, int segments) {
    // Both ends are included, so an arc of 16 segments adds 17 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = from + sweep * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
}

} // namespace

void FlatShapeMesh::AddFan(const std::vector<glm::vec2>& outline, glm::vec4 color) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const glm::vec2& p : outline) {
        vertices_.emplace_back(p, depth_);
        colors_.push_back(color);
    }
    // n points give n - 2 triangles that share the first point. Written as i + 1 < size, the test
    // also holds for an empty outline, where an unsigned size - 2 would wrap around.
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i) {
        triangles_.push_back(first);
        triangles_.push_back(first + i);
        triangles_.push_back(first + i + 1);
    }
    depth_ -= kLayer;
}

void FlatShapeMesh::AddDisc(glm::vec2 centre, float radius, glm::vec4 color) {
    std::vector<glm::vec2> outline;
    AppendArc(outline, centre, radius, 0.0f, 2.0f * kPi, 2 * arcSegments);
    // The full turn ends where it began, so the repeated last point is dropped: 33 points become
    // 32.
    outline.pop_back();
    AddFan(outline, color);
}

void FlatShapeMesh::AddCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color) {
    const glm::vec2 d = b - a;
    const float along = glm::length(d) > 0.0f ? std::atan2(d.y, d.x) : 0.0f;
    std::vector<glm::vec2> outline;
    // The straight sides come from joining the two half circles. For a = (0,0), b = (2,0) and
    // radius 1, the first runs from (2,-1) to (2,1), the second from (0,1) to (0,-1). Equal ends
    // give a plain circle.
    AppendArc(outline, b, radius, along - kPi / 2.0f, kPi, arcSegments);
    AppendArc(outline, a, radius, along + kPi / 2.0f, kPi, arcSegments);
    AddFan(outline, color);
}

void FlatShapeMesh::AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    // The corners follow counter-clockwise from the lower right. The outline stays convex, as the
    // fan needs, while radius is at most half the shorter side.
    const int quarter = arcSegments / 2;
    std::vector<glm::vec2> outline;
    AppendArc(outline, {max.x - radius, min.y + radius}, radius, -kPi / 2.0f, kPi / 2.0f, quarter);
    AppendArc(outline, {max.x - radius, max.y - radius}, radius, 0.0f, kPi / 2.0f, quarter);
    AppendArc(outline, {min.x + radius, max.y - radius}, radius, kPi / 2.0f, kPi / 2.0f, quarter);
    AppendArc(outline, {min.x + radius, min.y + radius}, radius, kPi, kPi / 2.0f, quarter);
    AddFan(outline, color);
}

void FlatShapeMesh::AddRing(glm::vec2 centre, float inner, float outer, glm::vec4 color) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const int segments = 2 * arcSegments;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec2 u(std::cos(a), std::sin(a));
        vertices_.emplace_back(centre + inner * u, depth_);
        vertices_.emplace_back(centre + outer * u, depth_);
        colors_.push_back(color);
        colors_.push_back(color);
    }
    for (int i = 0; i < segments; ++i) {
        // Inner vertices have even offsets from first and outer ones odd. The modulo joins the
        // last pair to the first: at i = 31, in1 is first again.
        const std::uint32_t in0 = first + 2 * static_cast<std::uint32_t>(i);
        const std::uint32_t in1 = first + 2 * static_cast<std::uint32_t>((i + 1) % segments);
        triangles_.insert(triangles_.end(), {in0, in0 + 1, in1 + 1, in0, in1 + 1, in1});
    }
    depth_ -= kLayer;
}

void FlatShapeMesh::Rotate(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    for (glm::vec3& v : vertices_) v = {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

std::shared_ptr<engine::Mesh> FlatShapeMesh::Build(const char* name) const {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(vertices_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(triangles_);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}
