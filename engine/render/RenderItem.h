#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// One mesh to draw this frame, with everything resolved from its renderer.
struct RenderItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Texture> texture;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    int sortingOrder = 0;
    bool staticLayer = false;
};

} // namespace engine
