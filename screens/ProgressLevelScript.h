#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

// One marker on the stage progress bar, between two levels.
class ProgressLevelScript : public engine::Component {
public:
    engine::ui::RectTransform* rectTransform = nullptr;
    engine::ui::Image* image = nullptr;
    engine::GameObject* selectedImage = nullptr;
    engine::Animator* animator = nullptr;

    // `progress` is where on the bar (0..1) the marker sits.
    void Init(float progress, bool solved, bool selected);
    void Solve();
};
