/*
 * Turns a picture into quads: one for Simple and Filled, nine for Sliced. Sliced without a texture
 * or a border falls back to the single quad, having no edges to keep.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/UIDrawList.h"

namespace engine::ui {

void Image::AppendQuads(UIDrawList& list, const UIRect& canvasRect, float alpha, const UIRect& clip, const Canvas&) {
    const glm::vec4 tint{color.r, color.g, color.b, color.a * alpha};
    if (type == Type::Sliced && sprite.texture && sprite.border != glm::vec4(0.0f)) {
        AppendSliced(list, canvasRect, tint, clip);
        return;
    }
    UIQuad quad{canvasRect, {{0.0f, 0.0f}, {1.0f, 1.0f}}, tint, sprite.texture, greyscale ? 1.0f : 0.0f};
    if (type == Type::Filled) {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        // Rectangle and texture are cut by the same share, so the picture is not squeezed: 0.25 on
        // a widget 200 wide shows its left quarter over 50 units.
        quad.rect.max.x = canvasRect.min.x + canvasRect.size().x * f;
        quad.uv.max.x = f;
    }
    list.Add(std::move(quad), clip);
}

void Image::AppendSliced(UIDrawList& list, const UIRect& r, const glm::vec4& tint, const UIRect& clip) const {
    const glm::vec2 texels{static_cast<float>(sprite.texture->width()), static_cast<float>(sprite.texture->height())};
    // Edges in canvas units, shrunk together when the rectangle is smaller.
    glm::vec4 edge = sprite.border * sprite.unitsPerTexel;
    const glm::vec2 size = r.size();
    // Each axis shrinks by itself: edges of 30 and 50 in a width of 40 get the factor 0.5, become
    // 15 and 25, and meet without overlapping.
    const float fitX = edge.x + edge.z > size.x ? size.x / (edge.x + edge.z) : 1.0f;
    const float fitY = edge.y + edge.w > size.y ? size.y / (edge.y + edge.w) : 1.0f;
    edge *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[] = {r.min.x, r.min.x + edge.x, r.max.x - edge.z, r.max.x};
    const float ys[] = {r.min.y, r.min.y + edge.y, r.max.y - edge.w, r.max.y};
    // The texture is cut at the full border even when the edges on the canvas were shrunk, so the
    // whole border stays visible.
    const float us[] = {0.0f, sprite.border.x / texels.x, 1.0f - sprite.border.z / texels.x, 1.0f};
    const float vs[] = {0.0f, sprite.border.y / texels.y, 1.0f - sprite.border.w / texels.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            list.Add({{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}},
                      {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}},
                      tint,
                      sprite.texture,
                      greyscale ? 1.0f : 0.0f},
                     clip);
}

} // namespace engine::ui
