#pragma once
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/Component.h"

class ScreenAnchor;

// A tap target over its object's anchored rectangle: a finger that goes
// down and comes up inside it clicks. Shown buttons count as screen
// controls, so fingers on them do not dig.
class ScreenButton : public engine::Component {
public:
    std::function<void()> onClick;
    // A shown modal button takes every tap: the buttons under it do not click.
    bool modal = false;

    // The shown button under the screen pixel, if any.
    static bool AnyContains(glm::vec2 pixel);
    bool Contains(glm::vec2 pixel) const;
    // A shown modal button other than `self`.
    static bool AnyModalShown(const ScreenButton* self);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    ScreenAnchor* anchor_ = nullptr;
    std::optional<int> pressedFinger_;
};
