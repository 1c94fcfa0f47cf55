/*
 * Builds a single Box2D circle from the radius and offset, scaled into body space on each rebuild;
 * the setter only stores a valid, changed radius and marks the shape dirty.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include <box2d/b2_circle_shape.h>

#include "platform/Log.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        platform::Log::Error("CircleCollider2D.radius on " + gameObject().ToString() + ": " + std::to_string(radius) +
                             " is not a valid radius, ignored");
        return;
    }
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::CreateShapes() {
    const float r = radius_ * RadiusScale();
    // The negated test also stops NaN, and a radius of 0, which setRadius accepts, ends here.
    if (!(r > b2_linearSlop)) {
        platform::Log::Error("CircleCollider2D on " + gameObject().ToString() + ": radius too small, no shape");
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToBody(offset());
    circle.m_radius = r;
    AddShape(circle);
}

} // namespace engine
