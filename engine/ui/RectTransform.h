#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

class Canvas;

// The rectangle of an interface widget inside its parent's rectangle.
// `anchorMin` / `anchorMax` are fractions of the parent's rectangle; the
// widget's size is the anchors' span plus `sizeDelta`; `anchoredPosition`
// moves the `pivot` (a fraction of the widget's own rectangle) from the
// anchors' point at that pivot. `scale` grows the widget and its children
// around the pivot. Units are the canvas's (see Canvas).
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 scale{1.0f};

    // The widget's rectangle in its parent's units (before its own scale).
    UIRect LocalRect(const UIRect& parentRect) const;
    // In its parent's units, for its current parent.
    UIRect rect() const;
    // Where the rectangle lies on its canvas, all scales applied.
    UIRect CanvasRect() const;
    // From this widget's own units (those of rect()'s children) to the canvas.
    UIMapping ChildMapping() const;
    // Where the rectangle lies on the screen, in pixels (origin bottom left);
    // for a world canvas the bounds of its projection by the main camera.
    UIRect ScreenRect() const;

    RectTransform* parentRect() const;
    Canvas* canvas() const;

    // Fixed-size placement: anchors and pivot at `anchor`, the pivot
    // `position` from that point.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    void Place(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size);
    // Fills the parent, minus insets (left, bottom, right, top).
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // The size for the current anchors and parent.
    glm::vec2 size() const { return rect().size(); }
    void SetSize(glm::vec2 size);

    // Moves the widget under `parent` (another widget) at `siblingIndex`
    // (-1: last). With keepCanvasRect it stays where it was on the canvas.
    void SetParent(RectTransform* parent, bool keepCanvasRect = false, int siblingIndex = -1);
};

} // namespace engine::ui
