#pragma once
#include <glm/vec2.hpp>

#include "engine/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class RectTransform;

// Drags `content` inside this widget's rectangle (the viewport; add a Mask
// to cut what lies outside). Let go, the content runs on and slows by
// `decelerationRate` per second; pulled past its edges it springs back in
// about `elasticity` seconds.
class ScrollRect : public PointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;
    // Raised with the content's anchored position whenever it moves.
    Event<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    // How far the content lies out of the viewport's bounds (canvas units).
    glm::vec2 Overshoot() const;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

protected:
    void Update() override;

private:
    glm::vec2 ToUnits(glm::vec2 pixels) const;
    void MoveContent(glm::vec2 by);

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
};

} // namespace engine::ui
