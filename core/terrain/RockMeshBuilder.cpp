/*
 * Builds the side walls of a rock outline: each edge becomes one quad in each of two depth bands,
 * with texture coordinates taken from vertex positions. The outline is closed by joining its last
 * point to the first.
 */
#include "core/terrain/RockMeshBuilder.h"

#include <cmath>

void RockMeshBuilder::BuildBevel(engine::Mesh& mesh, const std::vector<glm::vec2>& poly,
                                 const std::vector<glm::vec2>& normalList, float backDepth, float size) {
    mesh.Clear();
    const std::size_t n = poly.size();
    // Returns with the mesh already cleared. A size of 0 would divide by zero in the texture
    // coordinates.
    if (n < 2 || size == 0.0f) return;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    const float bands[2][2] = {{-1.0f, -0.35f}, {-0.35f, backDepth}};
    std::size_t k = 0; // edge counter over both bands
    for (const auto& band : bands) {
        for (std::size_t i = 0; i < n; ++i, ++k) {
            const glm::vec2& a = poly[i];
            const glm::vec2& b = poly[(i + 1) % n];
            // Quads share no vertices, so an outline of 4 points gives 2 * 4 * 4 = 32 vertices and
            // 16 triangles.
            auto q = static_cast<std::uint32_t>(vertices.size());
            vertices.emplace_back(a.x, a.y, band[0]);
            vertices.emplace_back(a.x, a.y, band[1]);
            vertices.emplace_back(b.x, b.y, band[0]);
            vertices.emplace_back(b.x, b.y, band[1]);
            for (std::uint32_t idx : {q + 1, q, q + 2, q + 3, q + 1, q + 2}) triangles.push_back(idx);
            // Edges whose normal has |x| of 0.9 or more use x in place of y for the second
            // coordinate. A normal list of another length makes every edge use y.
            bool horizontalSide = normalList.size() != n || std::abs(normalList[k % n].x) < 0.9f;
            for (std::uint32_t v = q; v < q + 4; ++v) {
                const glm::vec3& p = vertices[v];
                float s = horizontalSide ? p.y : p.x;
                // At size 10, the point (0, 0, -1) gives u = 4.5 and v = -1 + 5.25 = 4.25.
                uv.emplace_back((p.x + p.y + size * 0.9f * 0.5f) * 10.0f / size,
                                (s + p.z + size * 1.05f * 0.5f) * 10.0f / size);
            }
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}
