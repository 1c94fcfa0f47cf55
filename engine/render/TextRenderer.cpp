/*
 * Shows text by rasterizing it into a sprite texture and letting SpriteRenderer draw the quad. The
 * inputs of the last build are remembered, so the text is rasterized again only when one differs.
 */
#include "engine/render/TextRenderer.h"

#include "platform/TextRasterizer.h"

namespace engine {
namespace {

platform::TextRasterizer& Rasterizer() {
    static platform::TextRasterizer rasterizer;
    return rasterizer;
}

} // namespace

void TextRenderer::Rebuild() {
    // Recorded even when the image turns out empty, so blank text is not tried again every frame.
    builtText_ = text;
    builtFontSize_ = fontSize;
    builtColor_ = textColor;
    platform::Image image = Rasterizer().Render(text, fontSize, textColor);
    if (image.empty()) {
        sprite.reset();
        return;
    }
    const float aspect = static_cast<float>(image.width()) / static_cast<float>(image.height());
    sprite = Texture::FromImage(std::move(image), "Text");
    sprite->repeat = false;
    size = {characterSize * aspect, characterSize};
}

void TextRenderer::AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) {
    if (text != builtText_ || fontSize != builtFontSize_ || textColor != builtColor_) Rebuild();
    if (!sprite) return;
    // Set on every call because characterSize can change without a rebuild: a 100 by 50 image at 2
    // is 4 wide.
    size.y = characterSize;
    size.x = characterSize * static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    SpriteRenderer::AppendRenderItems(camera, out);
}

} // namespace engine
