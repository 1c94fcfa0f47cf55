/*
 * Builds the flat meshes for template looks on demand and shares them: a single disc, made on the
 * first call, and one quad for each distinct offset and size. Callers get pointers to the same
 * mesh, so a change made through one shows wherever that mesh is used. The static cache holds its
 * own reference, which keeps the meshes alive after their last user is gone.
 */
#include "level/templates/TemplateMeshes.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "core/GJMath.h"
#include "engine/render/Mesh.h"

namespace {

std::shared_ptr<engine::Mesh> MakeQuad(glm::vec2 o, float size) {
    auto mesh = std::make_shared<engine::Mesh>("Quad");
    const float h = 0.5f * size;
    mesh->SetVertices({{o.x - h, o.y - h, 0}, {o.x + h, o.y - h, 0}, {o.x + h, o.y + h, 0}, {o.x - h, o.y + h, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> MakeDisc() {
    constexpr int kSegments = 24;
    auto mesh = std::make_shared<engine::Mesh>("Disc");
    std::vector<glm::vec3> vertices{{0, 0, 0}};
    std::vector<glm::vec2> uv{{0.5f, 0.5f}};
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kSegments;
        const glm::vec2 p(GJMath::Cos(a) * 0.5f, GJMath::Sin(a) * 0.5f);
        vertices.emplace_back(p.x, p.y, 0.0f);
        uv.emplace_back(p.x + 0.5f, p.y + 0.5f);
        // Vertex 0 is the centre, so rim point i is vertex 1 + i. The modulo closes the fan: i =
        // 23 gives the triangle 0, 24, 1.
        triangles.insert(triangles.end(),
                         {0u, static_cast<std::uint32_t>(1 + i), static_cast<std::uint32_t>(1 + (i + 1) % kSegments)});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

std::shared_ptr<engine::Mesh> TemplateMeshes::For(LookShape shape, glm::vec2 offset, float size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Mesh>> quads;
    static std::shared_ptr<engine::Mesh> disc = MakeDisc();
    if (shape == LookShape::Disc) return disc;
    auto& quad = quads[{offset.x, offset.y, size}];
    if (!quad) quad = MakeQuad(offset, size);
    return quad;
}
