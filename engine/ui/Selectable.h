#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Graphic;

// A control: pressed and disabled looks on its target graphic (its colour
// times the state's tint, and a slight shrink while pressed). A control that
// is not interactable, or lies under a group that is not, ignores touches but
// still keeps them from the level.
class Selectable : public PointerHandler {
public:
    Graphic* targetGraphic = nullptr;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.55f};
    float pressedScale = 0.94f;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool inside) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowState();

    bool interactable_ = true;
    bool pressed_ = false;
    glm::vec4 baseColor_{1.0f};
    glm::vec2 baseScale_{1.0f};
    bool shown_ = false;
    bool shrunk_ = false;
    glm::vec4 shownTint_{1.0f};
};

} // namespace engine::ui
