#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn as a flat ribbon in the xy plane, one quad per segment.
class LineRenderer : public Renderer {
public:
    float width = 0.2f;
    glm::vec4 color{1.0f};
    bool loop = false;         // joins the last point to the first
    bool useWorldSpace = true; // else the points are in the object's space

    void SetPositions(std::vector<glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }

    void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) override;

protected:
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    void Rebuild();

    std::vector<glm::vec3> positions_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("Line");
    float builtWidth_ = -1.0f;
    bool builtLoop_ = false;
    bool dirty_ = true;
};

} // namespace engine
