#pragma once
#include <string>

#include <glm/vec4.hpp>

// One level look: colours and the names of the textures to use.
class Theme {
public:
    std::string title;
    int index = 0;
    glm::vec4 sandColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 rockColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 rockBevelColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 bgColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 skyColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 lightColor{254.0f / 255.0f, 251.0f / 255.0f, 226.0f / 255.0f, 1.0f};
    std::string sandPath = "SandA";
    std::string rockPath = "Rock";
    std::string bgPath = "Rock";
    std::string illPath;
    int spriteEnum = -1;
};
