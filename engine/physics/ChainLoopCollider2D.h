#pragma once
#include <vector>

#include <box2d/b2_math.h>
#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

// Closed outlines of any shape and length as Box2D chain loops: the terrain
// cells. Each loop is closed (its last point joins its first); the first is
// usually the outline and the others its holes, but any nesting works: a
// point is inside when an odd number of loops surround it. Loops are turned
// so that their solid side faces the inside, whatever order they came in.
// Chains are hollow in Box2D; overlap and cast queries count the inside.
class ChainLoopCollider2D : public Collider2D {
public:
    const std::vector<std::vector<glm::vec2>>& loops() const { return loops_; }
    // Replaces every loop.
    void SetLoops(std::vector<std::vector<glm::vec2>> loops);
    // One outline, no holes.
    void SetOutline(std::vector<glm::vec2> points);
    // Another loop (a hole, or an island inside a hole).
    void AddLoop(std::vector<glm::vec2> points);
    void ClearLoops();

    bool ContainsInside(b2Vec2 bodyPoint) const override;
    bool isHollow() const override { return true; }

protected:
    void CreateShapes() override;

private:
    std::vector<std::vector<glm::vec2>> loops_;
    std::vector<std::vector<b2Vec2>> built_;       // in body space, as made
    b2Vec2 lower_{0.0f, 0.0f}, upper_{0.0f, 0.0f}; // their bounds
};

} // namespace engine
