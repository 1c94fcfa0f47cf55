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

// The shape every small window shares: a dimmed screen that takes every
// touch, a panel with a title, an optional picture, a wrapped body and a
// row of buttons along the bottom. Sizes in canvas units.
struct PopupFrame {
    static constexpr glm::vec2 defaultSize{920.0f, 1080.0f};
    static constexpr glm::vec2 buttonSize{380.0f, 150.0f};

    engine::ui::Image* panel = nullptr;
    engine::ui::Text* title = nullptr;
    // With `titleShadow`: a dark copy drawn under the title, the first text.
    engine::ui::Text* titleShadow = nullptr;
    engine::ui::Text* body = nullptr;
    // Hidden until a picture is given.
    engine::ui::Image* illustration = nullptr;
    // The scaled part (a bounce grows it in).
    engine::ui::RectTransform* scaleObject = nullptr;
    engine::ui::RectTransform* buttonRow = nullptr;

    static PopupFrame Build(engine::GameObject& parent, const std::string& name, glm::vec2 size = defaultSize,
                            bool titleShadow = false);
    // A button in the bottom row; the row lays its shown buttons side by side.
    engine::ui::Button& AddButton(const std::string& name, const std::string& label, glm::vec4 color,
                                  std::function<void()> onClick) const;
    // For popups that never show a picture: the body takes its place.
    void WithoutPicture() const;
    // A round close button in the panel's top right corner.
    engine::ui::Button& AddCloseButton(std::function<void()> onClick) const;
};
