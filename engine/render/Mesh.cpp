/*
 * Stores vertex streams and triangle indices, and derives normals and bounds from them. Setters
 * accept data of any length, so streams may disagree while a mesh is being filled; Validate()
 * checks them as a whole. Changing vertices leaves normals and bounds as they were until they are
 * recalculated.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextId() {
    // Starts at 1 and is atomic, so meshes constructed on different threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Mesh::Mesh(std::string name) : name(std::move(name)), id_(NextId()) {}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    ++version_;
}
void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    ++version_;
}
void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}
void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    ++version_;
}
void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0.0f));
    // Written as t + 2 < size so that an incomplete last triangle is skipped and an empty list
    // cannot underflow.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Indices are not checked when set, so bad ones are skipped here rather than read out of
        // bounds.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // Unused vertices and those with only degenerate faces get a zero normal instead of a
        // division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f);
    }
    SetNormals(std::move(normals));
}

// Does not bump the version: only the box changes, not the streams.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    bounds_ = {vertices_.front(), vertices_.front()};
    for (const glm::vec3& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v);
        bounds_.max = glm::max(bounds_.max, v);
    }
}

std::string Mesh::Validate() const {
    const std::size_t n = vertices_.size();
    // Normals, uv and colors are optional: empty passes, otherwise there must be one per vertex.
    if (!normals_.empty() && normals_.size() != n) return "normals do not match the vertices";
    if (!uv_.empty() && uv_.size() != n) return "uv do not match the vertices";
    if (!colors_.empty() && colors_.size() != n) return "colors do not match the vertices";
    if (triangles_.size() % 3 != 0) return "triangle list length is not a multiple of 3";
    for (std::uint32_t index : triangles_)
        if (index >= n) return "triangle index " + std::to_string(index) + " is out of range";
    return {};
}

} // namespace engine
