/*
 * Measures how much of a circle or polygon lies at or below a horizontal line, and where that
 * part's centroid is, in world space. The entry point picks a routine by shape type; each moves
 * the shape's points through the transform first. Circles are solved in closed form, polygons by
 * clipping and summing cross products. The whole shape's area is filled in even when nothing is
 * wet.
 */
#include "engine/physics/SubmergedArea.h"

#include <cmath>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

namespace {

SubmergedArea OfCircle(const b2CircleShape& circle, const b2Transform& xf, float surfaceY) {
    SubmergedArea out;
    const float r = circle.m_radius;
    const b2Vec2 c = b2Mul(xf, circle.m_p);
    const float full = b2_pi * r * r;
    out.shapeArea = full;
    const float t = surfaceY - c.y; // the water line, relative to the centre
    // The line is at or below the lowest point: no wet area, but shapeArea is already set.
    if (t <= -r) return out;
    if (t >= r) {
        out.area = full;
        out.centroid = c;
        return out;
    }
    // Circular segment cut off at distance d from the centre, and its centroid's distance.
    auto segment = [r](float d, float& area, float& reach) {
        // With r = 1 and d = 0 this is a half disc: area 1.571, reach 2 / (3 * 1.571) = 0.424.
        area = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
        const float h = r * r - d * d;
        reach = area > 0.0f ? 2.0f * h * std::sqrt(h) / (3.0f * area) : d;
    };
    float cap = 0.0f, reach = 0.0f;
    if (t < 0.0f) {
        // The centre is dry, so the wet part is the cap itself, hanging below the centre.
        segment(-t, cap, reach);
        out.area = cap;
        out.centroid.Set(c.x, c.y - reach);
    } else {
        segment(t, cap, reach); // the dry cap above the line
        out.area = full - cap;
        // Wet moment is the full disc's minus the dry cap's, divided by the wet area.
        out.centroid.Set(c.x, out.area > 0.0f ? (full * c.y - cap * (c.y + reach)) / out.area : c.y);
    }
    return out;
}

SubmergedArea OfPolygon(const b2PolygonShape& poly, const b2Transform& xf, float surfaceY) {
    SubmergedArea out;
    std::vector<b2Vec2> world(static_cast<std::size_t>(poly.m_count));
    for (int i = 0; i < poly.m_count; ++i) world[static_cast<std::size_t>(i)] = b2Mul(xf, poly.m_vertices[i]);
    // Clip against y <= surfaceY (one Sutherland-Hodgman pass).
    std::vector<b2Vec2> wet;
    auto area2 = [](const std::vector<b2Vec2>& p, b2Vec2* centroid) {
        float a = 0.0f;
        b2Vec2 c(0.0f, 0.0f);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const b2Vec2& u = p[i];
            const b2Vec2& v = p[(i + 1) % p.size()];
            const float cross = b2Cross(u, v);
            a += cross;
            c += cross * (u + v);
        }
        // Since a is twice the signed area, 1 / (3a) is the usual 1 / (6 * area); the winding's
        // sign cancels out.
        if (centroid && a != 0.0f) *centroid = (1.0f / (3.0f * a)) * c;
        return a;
    };
    out.shapeArea = 0.5f * std::fabs(area2(world, nullptr));
    for (std::size_t i = 0; i < world.size(); ++i) {
        const b2Vec2& a = world[i];
        const b2Vec2& b = world[(i + 1) % world.size()];
        const bool aIn = a.y <= surfaceY, bIn = b.y <= surfaceY;
        if (aIn) wet.push_back(a);
        // The edge crosses the line only when its ends differ, so b.y - a.y cannot be zero in the
        // division below.
        if (aIn != bIn) {
            const float s = (surfaceY - a.y) / (b.y - a.y);
            wet.emplace_back(a.x + s * (b.x - a.x), surfaceY);
        }
    }
    if (wet.size() < 3) return out;
    b2Vec2 centroid(0.0f, 0.0f);
    const float a = area2(wet, &centroid);
    if (std::fabs(a) <= b2_epsilon) return out;
    out.area = 0.5f * std::fabs(a);
    out.centroid = centroid;
    return out;
}

} // namespace

SubmergedArea SubmergedArea::Of(const b2Shape& shape, const b2Transform& xf, float surfaceY) {
    switch (shape.GetType()) {
    case b2Shape::e_circle: return OfCircle(static_cast<const b2CircleShape&>(shape), xf, surfaceY);
    case b2Shape::e_polygon: return OfPolygon(static_cast<const b2PolygonShape&>(shape), xf, surfaceY);
    default: return {};
    }
}

} // namespace engine
