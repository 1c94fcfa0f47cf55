/*
 * Writes anchors, sizes and positions into the active children, taking the group's own rectangle
 * as given. One pass sums the children's scaled lengths, a second places them behind a moving
 * cursor.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const UIRect own = self->rect();
    const glm::vec2 inner = own.size() - glm::vec2(padding.x + padding.z, padding.y + padding.w);
    std::vector<RectTransform*> items;
    for (GameObject* child : gameObject().children())
        if (child->activeSelf())
            if (auto* r = child->GetComponent<RectTransform>()) items.push_back(r);
    if (items.empty()) return;

    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    float total = spacing * static_cast<float>(items.size() - 1);
    for (RectTransform* r : items) total += r->sizeDelta[along] * r->scale[along];
    // Rows run with +x, columns from the top down.
    const float alignAlong = along == 0 ? childAlignment.x : 1.0f - childAlignment.y;
    // Alignment shares out the free space: 300 inside, 200 used and 0.5 start the line at 50. An
    // overfull line gives a negative start and spills over.
    float cursor = (inner[along] - total) * alignAlong;
    for (RectTransform* r : items) {
        // With both anchors in the group's lower left corner, sizeDelta is the size itself.
        r->anchorMin = r->anchorMax = {0.0f, 0.0f};
        glm::vec2 size = r->sizeDelta;
        if (expandCrossAxis) size[across] = inner[across];
        r->sizeDelta = size;
        const float extent = size[along] * r->scale[along];
        glm::vec2 min;
        // y grows upwards, so a column's cursor is subtracted from the top, and the extent too, to
        // reach the child's lower edge.
        min[along] = along == 0 ? padding.x + cursor : own.size().y - padding.w - cursor - extent;
        min[across] = (across == 0 ? padding.x : padding.y) + (inner[across] - size[across]) * childAlignment[across];
        r->anchoredPosition = min + r->pivot * size;
        cursor += extent + spacing;
    }
}

} // namespace engine::ui
