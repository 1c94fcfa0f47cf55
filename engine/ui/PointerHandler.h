#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// One finger as the interface sees it; positions in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
};

// A widget that answers touches. The event system sends a finger's touch
// to the nearest handler at or above the graphic it went down on; once the
// finger has moved `UIEventSystem::dragThreshold`, the drag goes to the
// nearest handler that takes drags, and a press elsewhere is cancelled.
class PointerHandler : public Component {
public:
    RectTransform& rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }
    virtual bool TakesDrags() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // `inside`: the finger came up over the widget it went down on.
    virtual void OnPointerUp(const PointerEvent&, bool inside) { (void)inside; }
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace engine::ui
