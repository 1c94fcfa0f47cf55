/*
 * Keeps a shared list of the buttons between their Awake and OnDestroy, which the static queries
 * search. Hidden buttons stay listed, so each query also checks that a button is active and
 * enabled.
 */
#include "screens/widgets/ScreenButton.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "screens/widgets/ScreenAnchor.h"

namespace {

std::vector<const ScreenButton*>& Buttons() {
    static std::vector<const ScreenButton*> buttons;
    return buttons;
}

} // namespace

bool ScreenButton::AnyContains(glm::vec2 pixel) {
    return std::any_of(Buttons().begin(), Buttons().end(), [&](const ScreenButton* b) {
        return b->isActiveAndEnabled() && b->Contains(pixel);
    });
}

bool ScreenButton::AnyModalShown(const ScreenButton* self) {
    return std::any_of(Buttons().begin(), Buttons().end(),
                       [&](const ScreenButton* b) { return b != self && b->modal && b->isActiveAndEnabled(); });
}

bool ScreenButton::Contains(glm::vec2 pixel) const {
    return anchor_ && anchor_->PixelRect(scene().engine().input().screenSize).Contains(pixel);
}

void ScreenButton::Awake() {
    anchor_ = gameObject().GetComponent<ScreenAnchor>();
    // An added anchor starts with the default rectangle, 100 by 40 pixels at the middle of the
    // screen.
    if (!anchor_) anchor_ = gameObject().AddComponent<ScreenAnchor>();
    Buttons().push_back(this);
}

void ScreenButton::OnDestroy() { std::erase(Buttons(), this); }

// A click needs a touch that began inside and ended inside. The path between is not checked, so a
// finger may slide out and back. A modal button elsewhere drops the press, so it cannot finish
// after that one closes.
void ScreenButton::Update() {
    if (AnyModalShown(this)) {
        pressedFinger_.reset();
        return;
    }
    for (const engine::Touch& touch : scene().engine().input().touches()) {
        if (touch.phase == engine::TouchPhase::Began && Contains(touch.position)) pressedFinger_ = touch.fingerId;
        if (!pressedFinger_ || *pressedFinger_ != touch.fingerId) continue;
        if (touch.phase == engine::TouchPhase::Ended) {
            // Cleared before the callback, so the press is over by the time onClick runs.
            pressedFinger_.reset();
            if (Contains(touch.position) && onClick) onClick();
        } else if (touch.phase == engine::TouchPhase::Canceled) {
            pressedFinger_.reset();
        }
    }
}
