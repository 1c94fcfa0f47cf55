#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderItem.h"

namespace engine {

class Camera;

// Base of everything drawn. Items are sorted by their material's render
// queue, then by sortingOrder; transparent queues draw back to front.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    // Set on opaque layers that seldom change (the cave, its rock and sand):
    // a backend that keeps layers draws them again only when they or the
    // camera change.
    bool staticLayer = false;

    const std::shared_ptr<Material>& sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made at the first call, so
    // changes do not reach other renderers sharing it.
    Material& material();

    virtual void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) = 0;

protected:
    virtual std::shared_ptr<Material> MakeDefaultMaterial() const;
    // An item for `mesh` drawn with this renderer's material.
    RenderItem MakeItem(std::shared_ptr<const Mesh> mesh, const glm::mat4& model);

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

} // namespace engine
