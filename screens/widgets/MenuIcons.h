#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// The small pictures the menu and the pickers share, drawn from shapes:
// a padlock, a red dot, a coin and a balance counter.
class MenuIcons {
public:
    // A padlock of `size` units (its shackle above a rounded body); placed
    // through the returned root's RectTransform.
    static engine::GameObject& Lock(engine::GameObject& parent, const std::string& name, float size);
    // The same with a button on it that takes the taps on it.
    static engine::ui::Button& TappableLock(engine::GameObject& parent, const std::string& name, float size);
    // The red dot on a button's top-right corner that says something waits there.
    static engine::ui::Image& RedDot(engine::GameObject& button, const std::string& name);
    static engine::ui::Image& Coin(engine::GameObject& parent, const std::string& name, float size);
    // A dark pill with an icon on its left and the count (returned) on its right.
    static engine::ui::Text& Counter(engine::GameObject& parent, const std::string& name, bool stars, glm::vec2 size);
};
