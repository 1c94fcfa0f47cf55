#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// A text in the widget's rectangle, rasterised through SDL2_ttf at the
// pixel size it is shown at, so it is crisp on every screen. `fontSize` is
// in canvas units. A text wider than its rectangle shrinks (down to
// `minFontSize`) unless `wrap` breaks it into centred lines, which shrink
// when they do not fit the height. `alignment` places the text in the
// rectangle: 0 left / bottom, 0.5 centre, 1 right / top.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48.0f;
    float minFontSize = 18.0f;
    bool bold = false;
    bool wrap = false;
    glm::vec2 alignment{0.5f};

    Text() { raycastTarget = false; }

    void AppendQuads(UIDrawList& list, const UIRect& canvasRect, float alpha, const UIRect& clip,
                     const Canvas& canvas) override;
    // Where the letters are drawn on the canvas (empty for an empty text).
    UIRect TextRect();
    // The pixel size of the last rasterising (0 before the first).
    int pixelSize() const { return builtPixels_; }

private:
    // Rasterises for the rectangle when needed; the drawn rectangle.
    UIRect Layout(const UIRect& canvasRect, const Canvas& canvas);
    void Raster(int pixels, int wrapPixels);

    std::shared_ptr<Texture> texture_;
    std::string builtText_;
    int builtPixels_ = 0;
    int builtWrap_ = -1;
    bool builtBold_ = false;
};

} // namespace engine::ui
