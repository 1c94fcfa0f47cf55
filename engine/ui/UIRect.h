#pragma once
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle: canvas units or pixels, y up.
struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const UIRect& r) const {
        return r.min.x >= min.x && r.min.y >= min.y && r.max.x <= max.x && r.max.y <= max.y;
    }
    // True when the two share more than an edge.
    bool Overlaps(const UIRect& r) const {
        return r.min.x < max.x && r.max.x > min.x && r.min.y < max.y && r.max.y > min.y;
    }
    UIRect Intersect(const UIRect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
};

// Canvas = offset + local * scale, per axis (interface widgets neither
// rotate nor shear).
struct UIMapping {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 Apply(glm::vec2 p) const { return offset + p * scale; }
    UIRect Apply(const UIRect& r) const { return {Apply(r.min), Apply(r.max)}; }
    glm::vec2 Inverse(glm::vec2 p) const {
        return {scale.x != 0.0f ? (p.x - offset.x) / scale.x : 0.0f,
                scale.y != 0.0f ? (p.y - offset.y) / scale.y : 0.0f};
    }
};

} // namespace engine::ui
