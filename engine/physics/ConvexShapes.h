#pragma once
#include <vector>

#include <box2d/b2_math.h>

namespace engine {

// Splits a simple polygon into shapes that Box2D takes as polygons: convex,
// at most 8 vertices, not degenerate. A convex outline of up to 8 points
// stays whole; anything else is cut into triangles by ear clipping.
class ConvexShapes {
public:
    // False when the outline cannot be made into shapes (too few distinct points, no area).
    static bool Split(const std::vector<b2Vec2>& outline, std::vector<std::vector<b2Vec2>>& convex);
    // Drops repeated points (closer than Box2D welds) and the closing duplicate.
    static std::vector<b2Vec2> Clean(const std::vector<b2Vec2>& loop);
    static bool IsConvex(const std::vector<b2Vec2>& ccw);
    // Usable as one b2PolygonShape.
    static bool Usable(const std::vector<b2Vec2>& poly);
};

} // namespace engine
