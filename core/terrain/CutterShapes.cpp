/*
 * Builds cutter outlines from sampled arcs and rotated corners. Positions and lengths come in as
 * world units and are scaled in float before TerrainPath::PointFrom makes each point.
 */
#include "core/terrain/CutterShapes.h"

#include <cmath>

#include "core/GJMath.h"

namespace {

// R is already in terrain units, centre still in world units. The end at start + PI is left out,
// because the caller's next arc begins at that angle.
void AddArc(IntPath& path, glm::vec2 centre, float R, float start, int n) {
    for (int i = 0; i < n; ++i) {
        float phi = start + static_cast<float>(i) * GJMath::PI / static_cast<float>(n);
        path.push_back(TerrainPath::PointFrom(R * std::cos(phi) + centre.x * CutterShapes::scale,
                                              R * std::sin(phi) + centre.y * CutterShapes::scale));
    }
}

} // namespace

IntPath CutterShapes::GetCutterTouchPath(glm::vec2 toPos, glm::vec2 fromPos, float radius) {
    glm::vec2 d = toPos - fromPos;
    // A touch without movement has no direction; any angle would do for the full circle, so 0 is
    // taken.
    float theta = (d.x == 0.0f && d.y == 0.0f) ? 0.0f : std::atan2(d.y, d.x);
    // Bigger cutters get more points: radius 2.5 gives 2 * 3 + 8 = 14 per half circle, 28 in all.
    int n = static_cast<int>(std::trunc(radius)) * 3 + 8;
    float R = scale * radius;
    IntPath path;
    path.reserve(static_cast<std::size_t>(2 * n));
    // This arc sweeps from theta + 90 degrees round the back of fromPos towards theta + 270, where
    // the arc at toPos takes over. The capsule's straight sides are the jumps between the two
    // arcs.
    AddArc(path, fromPos, R, theta + GJMath::PI / 2.0f, n);
    AddArc(path, toPos, R, theta + 3.0f * GJMath::PI / 2.0f, n);
    return path;
}

IntPath CutterShapes::GetCutterBoxPath(glm::vec2 pos, glm::vec2 size, float angle) {
    float c = std::cos(angle * 0.017453292f);
    float s = std::sin(angle * 0.017453292f);
    float hx = size.x / 2.0f, hy = size.y / 2.0f;
    auto at = [&](float x, float y) { return TerrainPath::PointFrom(x * scale, y * scale); };
    // The corners (+hx, +hy), (-hx, +hy), (-hx, -hy) and (+hx, -hy), each turned by the angle
    // about pos.
    return {at(pos.x + hx * c - hy * s, pos.y + hx * s + hy * c), at(pos.x - hx * c - hy * s, pos.y - hx * s + hy * c),
            at(pos.x - hx * c + hy * s, pos.y - hx * s - hy * c), at(pos.x + hx * c + hy * s, pos.y + hx * s - hy * c)};
}

IntPath CutterShapes::GetRoundedCornerPath(glm::vec2 pos, float radius, int angle) {
    float R = scale * radius;
    IntPath path;
    for (int j = 0; j < 10; ++j) {
        // Steps of 9 degrees: angle 0 gives points at 0 to 81.
        float phi =
            static_cast<float>(angle) * GJMath::PI / 180.0f + static_cast<float>(j) * (GJMath::PI / 2.0f) / 10.0f;
        path.push_back(TerrainPath::PointFrom(R * std::cos(phi) + pos.x * scale, R * std::sin(phi) + pos.y * scale));
    }
    float cx = pos.x * scale, cy = pos.y * scale;
    switch (angle) {
    case 0: path.push_back(TerrainPath::PointFrom(cx + R, cy + R)); break;
    case 90: path.push_back(TerrainPath::PointFrom(cx - R, cy + R)); break;
    case 180: path.push_back(TerrainPath::PointFrom(cx - R, cy - R)); break;
    case 270: path.push_back(TerrainPath::PointFrom(cx + R, cy - R)); break;
    default: break;
    }
    return path;
}
