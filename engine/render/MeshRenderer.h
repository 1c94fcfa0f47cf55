#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with the object's transform.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) override;
};

} // namespace engine
