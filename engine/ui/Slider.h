#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between `minValue` and `maxValue` set by touching or dragging
// along the widget; `fillRect` spans from the left to the value and
// `handleRect` sits at it.
class Slider : public Selectable {
public:
    // It does not shrink under the finger: the value follows the finger.
    Slider() { pressedScale = 1.0f; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value, bool quiet = false);
    float normalizedValue() const;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void SetFromScreen(glm::vec2 pixel);
    void ShowValue();

    float value_ = 0.0f;
};

} // namespace engine::ui
