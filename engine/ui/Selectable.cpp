/*
 * Shows the normal, pressed or disabled look of a control on `targetGraphic`. The pointer handlers
 * and setInteractable change flags and call ShowState; LateUpdate calls it too, so a change in a
 * group above shows without any call here. ShowState keeps the untinted colour and unshrunk scale
 * and derives each look from them.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ShowState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAbove(gameObject()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    // A touch on a control that is not interactable never counts as a press, so it does not
    // shrink.
    pressed_ = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&, bool) {
    pressed_ = false;
    ShowState();
}

void Selectable::LateUpdate() { ShowState(); }

void Selectable::ShowState() {
    if (!targetGraphic) return;
    const glm::vec4 tint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
    // The scene sets the graphic's own colour; the state multiplies it.
    if (!shown_) {
        baseColor_ = targetGraphic->color;
        shown_ = true;
    } else if (targetGraphic->color != baseColor_ * shownTint_) {
        // A colour other than the one written last time was set from outside, so it becomes the
        // new base; otherwise the write below would undo it.
        baseColor_ = targetGraphic->color;
    }
    targetGraphic->color = baseColor_ * tint;
    shownTint_ = tint;
    // The press shrinks the widget once and gives its size back on release.
    RectTransform& rect = targetGraphic->rectTransform();
    if (pressed_ && !shrunk_) {
        baseScale_ = rect.scale;
        rect.scale = baseScale_ * pressedScale;
        shrunk_ = true;
    } else if (!pressed_ && shrunk_) {
        rect.scale = baseScale_;
        shrunk_ = false;
    }
}

} // namespace engine::ui
