/*
 * Turns the canvas's safe rectangle into anchors, overwriting the widget's placement on each call.
 * The anchors are fractions of the whole canvas, so the panel's parent has to span it.
 */
#include "engine/ui/SafeAreaPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeAreaPanel::Apply(const Canvas& canvas) {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const glm::vec2 size = canvas.size();
    if (!rect || size.x <= 0.0f || size.y <= 0.0f) return;
    const UIRect safe = canvas.SafeRect();
    rect->anchorMin = safe.min / size;
    rect->anchorMax = safe.max / size;
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, 0.0f};
}

} // namespace engine::ui
