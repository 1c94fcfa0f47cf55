/*
 * Submits its mesh at the object's local-to-world matrix, or nothing without triangles.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::AppendRenderItems(const Camera&, std::vector<RenderItem>& out) {
    if (!mesh || mesh->triangles().empty()) return;
    out.push_back(MakeItem(mesh, transform().localToWorldMatrix()));
}

} // namespace engine
