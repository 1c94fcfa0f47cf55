/*
 * Gives each renderer its material, made on first use, and fills draw items from it. The material
 * stays shared until material() swaps in a private copy.
 */
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::MakeDefaultMaterial() const { return std::make_shared<Material>("Default"); }

const std::shared_ptr<Material>& Renderer::sharedMaterial() {
    if (!material_) material_ = MakeDefaultMaterial();
    return material_;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        // Copying through sharedMaterial() makes the default first when none is set. A later
        // setSharedMaterial() clears the flag, so the next call copies again.
        material_ = std::make_shared<Material>(*sharedMaterial());
        ownsMaterial_ = true;
    }
    return *material_;
}

RenderItem Renderer::MakeItem(std::shared_ptr<const Mesh> mesh, const glm::mat4& model) {
    const Material& m = *sharedMaterial();
    RenderItem item;
    item.mesh = std::move(mesh);
    item.texture = m.mainTexture;
    // The item only borrows the material, so it must stay alive until the item is drawn.
    item.material = &m;
    item.model = model;
    item.color = m.color;
    item.textureScale = m.mainTextureScale;
    item.textureOffset = m.mainTextureOffset;
    item.sortingOrder = sortingOrder;
    item.staticLayer = staticLayer;
    return item;
}

} // namespace engine
