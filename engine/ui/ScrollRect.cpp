/*
 * Moves `content` with a drag and, once let go, lets it coast or springs it back. A drag passes
 * through ToUnits, is damped by Overshoot and reaches the content through MoveContent, which drops
 * locked axes and tells the listeners. OnDrag also gathers the velocity that Update spends once no
 * finger holds the content.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::vec2 ScrollRect::ToUnits(glm::vec2 pixels) const {
    const auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return pixels;
    // The viewport's screen size against its size in its own units.
    const UIRect screen = self->ScreenRect();
    const glm::vec2 units = self->rect().size();
    // A viewport 400 units wide shown at 800 pixels has 2 pixels per unit, so a drag of 10 pixels
    // becomes 5 units. An axis without size in units counts as 1 to avoid dividing by zero.
    const glm::vec2 perUnit = {units.x > 0.0f ? screen.size().x / units.x : 1.0f,
                               units.y > 0.0f ? screen.size().y / units.y : 1.0f};
    return pixels / perUnit;
}

// The result is signed: moving the content by its negative brings it back, and 0 on an axis means
// nothing to correct there.
glm::vec2 ScrollRect::Overshoot() const {
    const auto* self = gameObject().GetComponent<RectTransform>();
    if (!content || !self) return glm::vec2(0.0f);
    // The content in the viewport's own units.
    const UIRect view{{0.0f, 0.0f}, self->rect().size()};
    const UIRect c = content->LocalRect(view);
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view rests at its start (left, top).
        if (c.size()[axis] <= view.size()[axis]) {
            out[axis] = axis == 0 ? c.min.x - view.min.x : c.max.y - view.max.y;
        } else if (c.min[axis] > view.min[axis]) {
            // In a view from 0 to 400, content from 30 to 1030 gives +30 here; content from -650
            // to 350 gives -50 below.
            out[axis] = c.min[axis] - view.min[axis];
        } else if (c.max[axis] < view.max[axis]) {
            out[axis] = c.max[axis] - view.max[axis];
        }
    }
    return out;
}

void ScrollRect::MoveContent(glm::vec2 by) {
    if (!content) return;
    if (!horizontal) by.x = 0.0f;
    if (!vertical) by.y = 0.0f;
    if (by == glm::vec2(0.0f)) return;
    content->anchoredPosition += by;
    onValueChanged.Raise(content->anchoredPosition);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    glm::vec2 by = ToUnits(e.delta);
    // Past an edge the content follows the finger by half.
    const glm::vec2 over = Overshoot();
    // Equal signs mean the step leads further out; a step back towards the view keeps its full
    // length.
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] * by[axis] > 0.0f) by[axis] *= 0.5f;
    MoveContent(by);
    const float dt = Time::unscaledDeltaTime();
    // Half old speed, half new, so one uneven frame does not decide the run: 0 and then 600 units
    // per second give 300.
    if (dt > 0.0f) velocity_ = velocity_ * 0.5f + (by / dt) * 0.5f;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::Update() {
    if (dragging_ || !content) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const glm::vec2 over = Overshoot();
    glm::vec2 by{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0.0f) {
            // Spring back; the run stops at the edge.
            velocity_[axis] = 0.0f;
            // The share of the overshoot left after this step, whatever the frame rate: about 0.37
            // when dt equals `elasticity`. An elasticity of 0 snaps back at once.
            const float keep = elasticity > 0.0f ? std::exp(-dt / elasticity) : 0.0f;
            // The decay alone would never quite arrive, so with less than half a unit left the
            // step goes exactly to the edge.
            const float back = -over[axis] * (1.0f - keep);
            by[axis] = std::abs(over[axis] + back) < 0.5f ? -over[axis] : back;
        } else if (inertia) {
            // The power makes the rate hold per second: at 0.135, half a second leaves about 0.37
            // of the speed.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            // Below one unit per second the run ends, and with no step MoveContent raises no more
            // events.
            if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            by[axis] = velocity_[axis] * dt;
        }
    }
    MoveContent(by);
}

} // namespace engine::ui
