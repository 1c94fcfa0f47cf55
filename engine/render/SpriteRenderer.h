#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// A textured quad in the object's xy plane: `size` in world units, `pivot`
// the point of the quad (0..1 each way) that sits at the object's position.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Texture> sprite; // the material's texture when null
    glm::vec2 size{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;

    void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) override;

    // The unit quad all sprites share: (0, 0) to (1, 1) at z = 0, facing -z.
    static std::shared_ptr<const Mesh> UnitQuad();

protected:
    std::shared_ptr<Material> MakeDefaultMaterial() const override;
};

} // namespace engine
