#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class ToolTipScript;

// A button with an enabled and a disabled look. Disabled, a tap shows a
// tooltip saying why instead of running its action; one tooltip at a time.
class EnabledButton : public engine::Component {
public:
    engine::ui::Image* buttonImage = nullptr;
    engine::ui::Image* tipImage = nullptr;
    engine::ui::Image* iconImage = nullptr;
    engine::ui::Text* buttonText = nullptr;
    glm::vec4 enabledColor{1.0f}, disabledColor{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 enabledTipColor{1.0f}, disabledTipColor{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 enabledTextColor{1.0f}, disabledTextColor{0.75f, 0.75f, 0.75f, 1.0f};
    engine::ui::Sprite enabledIcon, disabledIcon;
    // Makes a tooltip under the parent; the default is ToolTipView's.
    std::function<ToolTipScript*(engine::GameObject& parent)> toolTipTemplate;
    std::string toolTipKey;
    std::string toolTipDefaultEnglish;
    glm::vec3 toolTipOffset{0.0f, 140.0f, 0.0f};
    ToolTipScript* toolTip = nullptr;
    engine::Event<> clickEvent;

    bool interactable() const { return _interactable; }
    void setInteractable(bool value);
    // Wired to the button.
    void Click();
    void OnRemovedToolTip(ToolTipScript* removed);

private:
    bool _interactable = true;
    engine::Event<ToolTipScript*>::Token removedToken_ = 0;
};
