#pragma once
#include <box2d/b2_math.h>

class b2Shape;

namespace engine {

// The part of a shape below a horizontal water line: its area and centroid.
struct SubmergedArea {
    float area = 0.0f;
    b2Vec2 centroid{0.0f, 0.0f};
    float shapeArea = 0.0f; // of the whole shape

    // Circles and polygons; other shapes (chains, edges) hold no water.
    static SubmergedArea Of(const b2Shape& shape, const b2Transform& xf, float surfaceY);
};

} // namespace engine
