/*
 * Gathers the widgets' shared colours as compile-time constants: red, green, blue and opacity,
 * each from 0 to 1.
 */
#pragma once
#include <glm/vec4.hpp>

// The screens' colours.
struct UIPalette {
    static constexpr glm::vec4 button{0.96f, 0.66f, 0.16f, 1.0f};
    static constexpr glm::vec4 buttonDark{0.20f, 0.15f, 0.12f, 0.88f};
    // Also fills the hole in the MenuIcons padlock, so both change together.
    static constexpr glm::vec4 panel{0.12f, 0.09f, 0.07f, 0.94f};
    static constexpr glm::vec4 bar{0.0f, 0.0f, 0.0f, 0.38f};
    static constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr glm::vec4 text{1.0f, 0.97f, 0.9f, 1.0f};
    // For light faces such as the text buttons.
    static constexpr glm::vec4 darkText{0.18f, 0.11f, 0.05f, 1.0f};
    static constexpr glm::vec4 gold{1.0f, 0.82f, 0.2f, 1.0f};
    static constexpr glm::vec4 red{0.86f, 0.22f, 0.18f, 1.0f};
    static constexpr glm::vec4 green{0.42f, 0.8f, 0.0f, 1.0f};
    static constexpr glm::vec4 shadow{0.0f, 0.0f, 0.0f, 0.45f};
};
