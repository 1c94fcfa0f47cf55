#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// Makes the widgets the screens are built from, in canvas units (a 1080
// wide portrait reference). Each returns the new widget; place it through
// its RectTransform.
class UIFactory {
public:
    // An empty widget; `stretch` fills the parent.
    static engine::ui::RectTransform& Node(engine::GameObject& parent, const std::string& name, bool stretch = false);
    // The part of the canvas no notch hides; the screens' controls go inside.
    static engine::ui::RectTransform& SafeArea(engine::GameObject& parent);
    // A rounded panel (plain when `rounded` is false).
    static engine::ui::Image& Panel(engine::GameObject& parent, const std::string& name, glm::vec4 color,
                                    bool rounded = true);
    static engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                   float fontSize, glm::vec4 color, bool bold = false);
    // A rounded button with a centred label; `name` is its object's name.
    static engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                          glm::vec2 size, glm::vec4 color, std::function<void()> onClick);
    // A round-cornered square button showing one glyph.
    static engine::ui::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& glyph,
                                          float size, glm::vec4 color, std::function<void()> onClick);
    // A dimmed screen that takes every touch, with a panel of `size` in
    // its middle; returns the panel.
    static engine::ui::Image& Dialog(engine::GameObject& parent, const std::string& name, glm::vec2 size);
    // The label of a button made here.
    static engine::ui::Text* LabelOf(const engine::ui::Button& button);
};
