/*
 * Awake adds a RectTransform where the object has none, and rectTransform() relies on that, since
 * it dereferences the component it finds without a check.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }

float Graphic::DrawnAlpha() const { return color.a * CanvasGroup::AlphaAbove(gameObject()); }

} // namespace engine::ui
