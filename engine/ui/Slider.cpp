/*
 * Turns the horizontal position of a touch into a value and places the fill and handle by their
 * anchors. Press and drag both run through SetFromScreen into SetValue, which clamps, stores and
 * shows the value before it raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value, bool quiet) {
    // std::clamp needs the lower bound first, so the limits are sorted in case `minValue` is the
    // larger.
    const float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs for an unchanged value too, since the limits may have moved and with them the fraction
    // shown.
    ShowValue();
    if (changed && !quiet) onValueChanged.Raise(value_);
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, 0.0f};
        fillRect->anchorMax = {t, 1.0f};
        fillRect->sizeDelta = {0.0f, 0.0f};
        fillRect->anchoredPosition = {0.0f, 0.0f};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0.0f};
        handleRect->anchorMax = {t, 1.0f};
        handleRect->anchoredPosition = {0.0f, 0.0f};
    }
}

void Slider::SetFromScreen(glm::vec2 pixel) {
    if (!IsInteractable()) return;
    const UIRect r = gameObject().GetComponent<RectTransform>()->ScreenRect();
    if (r.size().x <= 0.0f) return;
    // With limits 0 and 10, a touch 50 pixels into a 200 pixel wide slider gives 2.5; touches
    // beyond the ends give the limits.
    SetValue(minValue + (maxValue - minValue) * std::clamp((pixel.x - r.min.x) / r.size().x, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromScreen(e.position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromScreen(e.position); }

} // namespace engine::ui
