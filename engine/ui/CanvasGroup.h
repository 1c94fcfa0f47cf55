#pragma once
#include "engine/Component.h"

namespace engine::ui {

// Fades a widget and everything below it (`alpha` multiplies theirs), and
// switches their touches off.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // Off: the controls below ignore taps (they still look normal).
    bool interactable = true;
    // Off: touches pass through the widgets below as if they were not there.
    bool blocksRaycasts = true;

    // The product of the groups' alphas from `object` up to its canvas.
    static float AlphaAbove(const GameObject& object);
    static bool InteractableAbove(const GameObject& object);
    static bool BlocksRaycastsAbove(const GameObject& object);
};

} // namespace engine::ui
