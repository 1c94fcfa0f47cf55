/*
 * Draws a sprite as a shared unit quad, stretched to `size` and shifted by `pivot` before the
 * object's own transform. Texture, tint and mirroring are set on the item, so the material itself
 * is not changed.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::shared_ptr<const Mesh> SpriteRenderer::UnitQuad() {
    static const std::shared_ptr<const Mesh> quad = [] {
        auto m = std::make_shared<Mesh>("Quad");
        m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        m->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
        m->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        m->RecalculateBounds();
        return m;
    }();
    return quad;
}

std::shared_ptr<Material> SpriteRenderer::MakeDefaultMaterial() const { return Material::Transparent("Sprite"); }

void SpriteRenderer::AppendRenderItems(const Camera&, std::vector<RenderItem>& out) {
    // The scale acts first, then the shift: size (2, 1) with pivot (0.5, 0.5) puts the corners at
    // (-1, -0.5) and (1, 0.5).
    const glm::mat4 local =
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-pivot * size, 0.0f)), glm::vec3(size, 1.0f));
    RenderItem item = MakeItem(UnitQuad(), transform().localToWorldMatrix() * local);
    if (sprite) item.texture = sprite;
    item.color *= color;
    // Mirroring u: (1 - u) * s + o = u * (-s) + (s + o).
    if (flipX) {
        // The offset needs the old scale, so it goes first: scale 1 and offset 0 become -1 and 1,
        // and u = 0.25 reads 0.75.
        item.textureOffset.x += item.textureScale.x;
        item.textureScale.x = -item.textureScale.x;
    }
    if (flipY) {
        item.textureOffset.y += item.textureScale.y;
        item.textureScale.y = -item.textureScale.y;
    }
    out.push_back(std::move(item));
}

} // namespace engine
