#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

// A solid polygon in the object's local space (offset added). A convex
// outline of up to 8 points is one Box2D polygon; a longer or concave one
// (arc walls) is cut into triangles. For hollow terrain outlines use
// ChainLoopCollider2D.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> points);

protected:
    void CreateShapes() override;

private:
    std::vector<glm::vec2> points_;
};

} // namespace engine
