#pragma once
#include <functional>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that clicks when a finger goes down and comes up on it without
// dragging away.
class Button : public Selectable {
public:
    Event<> onClick;

    // A click from code, as a tap would give (ignored when not interactable).
    void Click();
    void OnPointerClick(const PointerEvent& e) override;
};

} // namespace engine::ui
