/*
 * Stateless helpers that convert between quaternions and angles about the z axis and measure
 * closed loops of points, where the last point joins back to the first.
 */
#include "engine/physics/PhysicsMath.h"

#include <cmath>

namespace engine::physmath {

float ZAngle(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

glm::quat FromZAngle(float radians) {
    return glm::quat(std::cos(radians * 0.5f), 0.0f, 0.0f, std::sin(radians * 0.5f));
}

bool IsPlanar(const glm::quat& rotation) { return std::fabs(rotation.x) < 1e-6f && std::fabs(rotation.y) < 1e-6f; }

float SignedArea2(const std::vector<b2Vec2>& loop) {
    // For the square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0, giving 2.
    float area = 0.0f;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const b2Vec2& a = loop[i];
        const b2Vec2& b = loop[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool PointInLoop(const std::vector<b2Vec2>& loop, b2Vec2 p) {
    bool inside = false;
    const std::size_t n = loop.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const b2Vec2& a = loop[i];
        const b2Vec2& b = loop[j];
        // A vertex exactly at p.y counts as below on both of its edges, and a horizontal edge
        // fails the first test, so the division never sees b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool PointInLoops(const std::vector<std::vector<b2Vec2>>& loops, b2Vec2 p) {
    bool inside = false;
    for (const auto& loop : loops)
        if (loop.size() >= 3 && PointInLoop(loop, p)) inside = !inside;
    return inside;
}

} // namespace engine::physmath
