/*
 * Turns a point outline into Box2D convex polygons: setPoints stores the points and marks the
 * shape dirty, and CreateShapes splits them into convex pieces and adds one shape per piece.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/physics/ConvexShapes.h"
#include "platform/Log.h"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::CreateShapes() {
    // An empty outline is skipped without a log entry; one that cannot be split is reported.
    if (points_.empty()) return;
    std::vector<b2Vec2> outline;
    outline.reserve(points_.size());
    // The offset is in local space, so it goes in before ToBody.
    for (const glm::vec2& p : points_) outline.push_back(ToBody(p + offset()));
    std::vector<std::vector<b2Vec2>> convex;
    if (!ConvexShapes::Split(outline, convex)) {
        platform::Log::Error("PolygonCollider2D on " + gameObject().ToString() + ": " + std::to_string(points_.size()) +
                             " points make no usable polygon, no shape");
        return;
    }
    for (const auto& poly : convex) {
        b2PolygonShape shape;
        shape.Set(poly.data(), static_cast<int>(poly.size()));
        AddShape(shape);
    }
}

} // namespace engine
