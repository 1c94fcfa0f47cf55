#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

// Textures and colours of the soil, filled from the level's theme.
class TerrainLook {
public:
    std::shared_ptr<engine::Texture> sandTexture;
    glm::vec4 sandColor{1.0f};
    std::shared_ptr<engine::Texture> rockTexture;
    std::shared_ptr<engine::Texture> rockBump;
    glm::vec4 rockColor{1.0f};
    glm::vec4 rockBevelColor{1.0f};
};
