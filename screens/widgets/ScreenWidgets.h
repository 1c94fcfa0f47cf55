#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}
class ScreenButton;

// Makes the plain widgets the screens are built from: flat panels, text
// lines and buttons, each anchored to the screen (see ScreenAnchor).
class ScreenWidgets {
public:
    static engine::SpriteRenderer* AddPanel(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                            glm::vec2 size, glm::vec4 color);
    // `height` in pixels; `pivot.x` 0 puts the text's left end at the point.
    static engine::TextRenderer* AddLabel(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                          float height, const std::string& text, glm::vec2 pivot = {0.5f, 0.5f});
    static ScreenButton* AddButton(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                   const std::string& label, std::function<void()> onClick);
};
