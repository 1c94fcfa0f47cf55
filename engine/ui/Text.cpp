/*
 * Turns a string into one textured quad. Layout finds the pixel size, has Raster make the texture,
 * retries smaller while it does not fit, and places the result; AppendQuads draws that rectangle
 * and TextRect reports it. The `built` fields record what the texture was made from, so Raster
 * returns early when asked for the same again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "platform/TextRasterizer.h"

namespace engine::ui {

void Text::Raster(int pixels, int wrapPixels) {
    if (texture_ && builtText_ == text && builtPixels_ == pixels && builtWrap_ == wrapPixels && builtBold_ == bold)
        return;
    builtText_ = text;
    builtPixels_ = pixels;
    builtWrap_ = wrapPixels;
    builtBold_ = bold;
    // Rendered in white because the quad's colour tints it, so a new colour needs no new texture.
    platform::Image image = Fonts::Get(bold).Render(text, pixels, glm::vec4(1.0f), wrapPixels);
    if (image.empty()) {
        texture_.reset();
        return;
    }
    texture_ = Texture::FromImage(std::move(image), "Text");
    texture_->repeat = false;
    texture_->smooth = false; // one texel per pixel
}

UIRect Text::Layout(const UIRect& canvasRect, const Canvas& canvas) {
    if (text.empty()) {
        texture_.reset();
        builtText_.clear();
        return {canvasRect.center(), canvasRect.center()};
    }
    const UIRect own = rectTransform().rect();
    const float scale = own.size().y > 0.0f ? canvasRect.size().y / own.size().y : 1.0f;
    // With textPixelsPerUnit at 2 and a widget 100 units high drawn 150 high, this is 3, and a
    // `fontSize` of 48 is rasterised at 144 pixels.
    const float ppu = canvas.textPixelsPerUnit() * scale;
    const glm::vec2 room = canvasRect.size() * ppu;
    const int minPixels = std::max(1, static_cast<int>(std::lround(minFontSize * ppu)));
    int pixels = std::max(minPixels, static_cast<int>(std::lround(fontSize * ppu)));
    const int wrapPixels = wrap ? std::max(1, static_cast<int>(room.x)) : 0;
    Raster(pixels, wrapPixels);
    // Shrink what does not fit; a few passes settle the rounding.
    for (int pass = 0; pass < 4 && texture_ && pixels > minPixels; ++pass) {
        const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
        // Wrapped lines are already broken to the width, so their height decides; an unwrapped
        // text is measured by its width.
        const float over = wrap ? h / std::max(room.y, 1.0f) : w / std::max(room.x, 1.0f);
        if (over <= 1.0f) break;
        // Smaller letters make wrapped lines both lower and fewer, so the height falls roughly
        // with the square of the size: a text twice too high needs about 0.71 of its size, not
        // half.
        const float shrink = wrap ? std::sqrt(1.0f / over) : 1.0f / over;
        // Each pass loses at least one pixel but stops at `minPixels`, even if the text still does
        // not fit.
        pixels = std::max(minPixels, std::min(pixels - 1, static_cast<int>(std::floor(pixels * shrink))));
        Raster(pixels, wrapPixels);
    }
    if (!texture_) return {canvasRect.center(), canvasRect.center()};
    const glm::vec2 size = glm::vec2(texture_->width(), texture_->height()) / ppu;
    // The spare room is shared out by `alignment`. For an oversized text it is negative, so at 0.5
    // the text spills equally over both sides.
    glm::vec2 min = canvasRect.min + (canvasRect.size() - size) * alignment;
    // Whole pixels, so each texel lands on one.
    if (canvas.renderMode == RenderMode::ScreenSpace) {
        const float s = canvas.scaleFactor();
        min = glm::round(min * s) / s;
    }
    return {min, min + size};
}

void Text::AppendQuads(UIDrawList& list, const UIRect& canvasRect, float alpha, const UIRect& clip,
                       const Canvas& canvas) {
    const UIRect drawn = Layout(canvasRect, canvas);
    if (!texture_) return;
    list.Add({drawn, {{0.0f, 0.0f}, {1.0f, 1.0f}}, {color.r, color.g, color.b, color.a * alpha}, texture_, 0.0f}, clip);
}

// Runs the layout itself, so the answer is current even before the first draw. Without a canvas it
// is the widget's whole rectangle.
UIRect Text::TextRect() {
    const RectTransform& rect = rectTransform();
    const Canvas* c = rect.canvas();
    const UIRect r = rect.CanvasRect();
    return c ? Layout(r, *c) : r;
}

} // namespace engine::ui
