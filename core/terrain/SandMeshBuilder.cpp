/*
 * Turns outlines into mesh data: BuildFace triangulates a ring and its holes into a flat face,
 * BuildBevel joins a front and a back copy of each ring with quads. Texture coordinates come from
 * world positions, so a rebuild after a cut leaves the face texture in place as long as size is
 * kept. Both fill local arrays first, then clear the mesh, hand the arrays over and recompute the
 * bounds, which TerrainCell::Centre reads.
 */
#include "core/terrain/SandMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/terrain/Triangulator.h"

namespace {

// Side-wall normals all lean towards one point in the middle of the cave.
constexpr glm::vec3 kBevelFocus{20.0f, 40.0f, 0.0f};

// The box starts at the origin, not at the first vertex, so position counts too: a cell spanning x
// 5 to 10 and y 10 to 15 with factor 10 gives 150, not 50. No vertices give 0, which leaves size
// open for the next build.
float FirstSize(const std::vector<glm::vec3>& vertices, float factor) {
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (const glm::vec3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return factor * std::max(maxX - minX, maxY - minY);
}

} // namespace

float SandMeshBuilder::BuildFace(engine::Mesh& mesh, const SandOutline& outline, float frontDepth, float& size,
                                 float sizeFactor) {
    return BuildFace(mesh, outline.path, outline.holes, frontDepth, size, sizeFactor);
}

// Every stream is sized once up front: a finger move rebuilds several faces.
float SandMeshBuilder::BuildFace(engine::Mesh& mesh, const IntPath& path, const IntPaths& holes, float frontDepth,
                                 float& size, float sizeFactor) {
    thread_local Triangulator::Result tri; // its buffers outlive the call
    Triangulator::Triangulate(path, holes, tri);
    const std::size_t n = tri.vertices.size();
    std::vector<glm::vec3> vertices;
    vertices.reserve(n);
    for (const IntPoint& p : tri.vertices)
        vertices.emplace_back(static_cast<float>(p.X) * TerrainPath::toWorld,
                              static_cast<float>(p.Y) * TerrainPath::toWorld, frontDepth);
    if (size == 0.0f) size = FirstSize(vertices, sizeFactor);
    std::vector<glm::vec2> uv;
    uv.reserve(n);
    // The world origin maps to 0.5; with size 150, x = 5 gives (5 + 75) / 150 = 0.533.
    for (const glm::vec3& v : vertices) uv.emplace_back((v.x + size / 2.0f) / size, (v.y + size / 2.0f) / size);
    std::vector<glm::vec3> normals(n, glm::vec3(0.0f, 0.0f, -1.0f));
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUV(std::move(uv));
    // Copied, not moved, so that tri keeps its buffers for the next call.
    mesh.SetTriangles(std::vector<std::uint32_t>(tri.triangles.begin(), tri.triangles.end()));
    mesh.RecalculateBounds();
    return tri.area;
}

void SandMeshBuilder::BuildBevel(engine::Mesh& mesh, const std::vector<std::vector<glm::vec2>>& rings, float frontDepth,
                                 float backDepth) {
    std::size_t edges = 0;
    for (const std::vector<glm::vec2>& poly : rings)
        if (poly.size() >= 2) edges += poly.size();
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(2 * edges);
    normals.reserve(2 * edges);
    uv.reserve(2 * edges);
    triangles.reserve(6 * edges);
    for (const std::vector<glm::vec2>& poly : rings) {
        const auto n = static_cast<std::uint32_t>(poly.size());
        if (n < 2) continue;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (float z : {frontDepth, backDepth})
            for (const glm::vec2& p : poly) vertices.emplace_back(p.x, p.y, z);
        for (std::uint32_t j = 0; j < n; ++j) {
            std::uint32_t k = (j + 1) % n;
            // Counted from base, front points are 0 to n - 1 and back points n to 2n - 1. With n =
            // 4, j = 3 wraps to k = 0 and gives the triangles 3, 0, 7 and 0, 4, 7.
            for (std::uint32_t idx : {j, k, n + j, k, n + k, n + j}) triangles.push_back(base + idx);
        }
        for (std::size_t v = base; v < vertices.size(); ++v) {
            glm::vec3 toFocus = kBevelFocus - vertices[v];
            float len = glm::length(toFocus);
            // A vertex at the focus itself has no direction, so it gets a zero normal instead of a
            // division by zero.
            glm::vec3 normal = len > 0.00001f ? toFocus / len : glm::vec3(0.0f);
            normals.push_back(normal);
            glm::vec2 flat(normal.x, normal.y);
            float flatLen = glm::length(flat);
            if (flatLen > 0.0f) flat /= flatLen;
            // Weights x by the normal's y share and y by its x share, so a normal along x gives u
            // = y. A flat of (0.6, 0.8) at (5, 10) gives 0.8 * 5 + 0.6 * 10 = 10.
            uv.emplace_back(std::abs(flat.y) * vertices[v].x + std::abs(flat.x) * vertices[v].y, vertices[v].z);
        }
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}
