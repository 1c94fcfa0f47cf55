/*
 * Builds an axis-aligned box in object space and hands it to Box2D as one polygon. The setter only
 * stores the size and marks the shape dirty; the polygon is made when the base class rebuilds and
 * calls CreateShapes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <vector>

#include <box2d/b2_polygon_shape.h>

#include "engine/physics/ConvexShapes.h"
#include "engine/physics/PhysicsMath.h"
#include "platform/Log.h"

namespace engine {

void BoxCollider2D::setSize(glm::vec2 size) {
    if (!physmath::IsFinite(size) || size.x < 0.0f || size.y < 0.0f) {
        platform::Log::Error("BoxCollider2D.size on " + gameObject().ToString() + ": not a valid size, ignored");
        return;
    }
    if (size == size_) return;
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::CreateShapes() {
    // Half extents: size (2, 1) with offset (3, 0) spans x 2 to 4 and y -0.5 to 0.5 before ToBody.
    const glm::vec2 h = size_ * 0.5f;
    const glm::vec2 o = offset();
    std::vector<b2Vec2> corners{ToBody(o + glm::vec2(-h.x, -h.y)), ToBody(o + glm::vec2(h.x, -h.y)),
                                ToBody(o + glm::vec2(h.x, h.y)), ToBody(o + glm::vec2(-h.x, h.y))};
    std::vector<std::vector<b2Vec2>> convex;
    // Checked after scaling, since setSize accepts zero.
    if (!ConvexShapes::Split(corners, convex) || convex.size() != 1) {
        platform::Log::Error("BoxCollider2D on " + gameObject().ToString() + ": box too small, no shape");
        return;
    }
    b2PolygonShape box;
    box.Set(convex[0].data(), static_cast<int>(convex[0].size()));
    AddShape(box);
}

} // namespace engine
