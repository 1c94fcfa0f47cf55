/*
 * Raises onClick for taps and code alike, while interactable and active.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

} // namespace engine::ui
