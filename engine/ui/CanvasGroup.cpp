/*
 * Walks from an object up through its ancestors and combines the enabled groups on the way: alphas
 * multiply, while a single group with its flag off makes the answer false. The object's own groups
 * count too, and with no groups the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

float CanvasGroup::AlphaAbove(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) alpha *= g->alpha;
    return alpha;
}

bool CanvasGroup::InteractableAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace engine::ui
