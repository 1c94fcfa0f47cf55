/*
 * Turns a list of points into a ribbon mesh and submits it for drawing. The mesh is rebuilt
 * lazily, when items are next requested after the points, width or loop flag changed.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

std::shared_ptr<Material> LineRenderer::MakeDefaultMaterial() const { return Material::Transparent("Line"); }

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
    positions_ = std::move(positions);
    dirty_ = true;
}

void LineRenderer::Rebuild() {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    const std::size_t n = positions_.size();
    // Three points give 2 segments, or 3 when looped; two points give 1 either way, as closing
    // them would repeat the same segment.
    const std::size_t segments = n < 2 ? 0 : (loop && n > 2 ? n : n - 1);
    const float half = width * 0.5f;
    for (std::size_t i = 0; i < segments; ++i) {
        const glm::vec3 a = positions_[i], b = positions_[(i + 1) % n];
        const glm::vec2 d(b.x - a.x, b.y - a.y);
        const float len = glm::length(d);
        // Length is measured in xy only, so repeated points and segments running purely along z
        // are skipped before the division below.
        if (len < 1e-6f) continue;
        // The perpendicular in xy: d = (2, 0) with width 0.2 gives side = (0, 0.1, 0).
        const glm::vec3 side = glm::vec3(-d.y, d.x, 0.0f) / len * half;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a - side, a + side, b + side, b - side});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUV(std::move(uv));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateBounds();
    builtWidth_ = width;
    builtLoop_ = loop;
    dirty_ = false;
}

void LineRenderer::AppendRenderItems(const Camera&, std::vector<RenderItem>& out) {
    // Width and loop are public fields with no setter to mark them dirty, so they are compared
    // with the built values.
    if (dirty_ || builtWidth_ != width || builtLoop_ != loop) Rebuild();
    if (mesh_->triangles().empty()) return;
    RenderItem item = MakeItem(mesh_, useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix());
    item.color *= color;
    out.push_back(std::move(item));
}

} // namespace engine
