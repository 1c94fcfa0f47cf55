#pragma once
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UIDrawList;

// Something drawn over a widget's rectangle. `raycastTarget` graphics take
// touches: a touch on one belongs to the interface, not to the level.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // `alpha` is the product of the canvas groups above; `canvasRect` the
    // widget's rectangle on the canvas.
    virtual void AppendQuads(UIDrawList& list, const UIRect& canvasRect, float alpha, const UIRect& clip,
                             const Canvas& canvas) = 0;
    // The alpha the graphic is drawn with: its colour's times its groups'.
    float DrawnAlpha() const;

protected:
    void Awake() override;
};

} // namespace engine::ui
