#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A tinted picture over the widget's rectangle (plain colour without one).
// Sliced keeps the sprite's borders and stretches its middle; Filled shows
// the left `fillAmount` of it (progress bars).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Sprite sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
    bool greyscale = false;

    void AppendQuads(UIDrawList& list, const UIRect& canvasRect, float alpha, const UIRect& clip,
                     const Canvas& canvas) override;

private:
    void AppendSliced(UIDrawList& list, const UIRect& r, const glm::vec4& tint, const UIRect& clip) const;
};

} // namespace engine::ui
