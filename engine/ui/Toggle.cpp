/*
 * Taps and direct calls both go through SetIsOn, which sets the mark even for an unchanged value
 * and raises the event last.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool quiet) {
    const bool changed = on != isOn_;
    isOn_ = on;
    if (graphic) graphic->SetActive(on);
    if (changed && !quiet) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace engine::ui
