/*
 * Cuts quads to their clip rectangle and stores them in call order, leaving out those with nothing
 * to show.
 */
#include "engine/ui/UIDrawList.h"

namespace engine::ui {

void UIDrawList::Add(UIQuad quad, const UIRect& clip) {
    if (quad.color.a <= 0.0f || quad.rect.empty()) return;
    const UIRect cut = quad.rect.Intersect(clip);
    if (cut.empty()) return;
    if (cut.min != quad.rect.min || cut.max != quad.rect.max) {
        // The texture follows the cut, so what remains is not squeezed.
        const glm::vec2 size = quad.rect.size();
        const glm::vec2 uvSize = quad.uv.size();
        // Shares of the uncut quad: one 100 wide that keeps 25 to 100 shows its texture from 0.25
        // to 1. The empty test above rules out a zero size.
        const glm::vec2 from = (cut.min - quad.rect.min) / size, to = (cut.max - quad.rect.min) / size;
        quad.uv = {quad.uv.min + from * uvSize, quad.uv.min + to * uvSize};
        quad.rect = cut;
    }
    quads_.push_back(std::move(quad));
}

} // namespace engine::ui
