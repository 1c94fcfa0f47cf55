/*
 * Turns closed outlines into Box2D chain loops and answers whether a point lies in their interior.
 * The edits change only loops_ and mark the shape dirty; CreateShapes then derives the body-space
 * copy in built_, its bounds and the fixtures. ContainsInside reads built_, so it reflects the
 * last rebuild and not edits made since.
 */
#include "engine/physics/ChainLoopCollider2D.h"

#include <algorithm>

#include <box2d/b2_chain_shape.h>

#include "engine/physics/ConvexShapes.h"
#include "engine/physics/PhysicsMath.h"
#include "platform/Log.h"

namespace engine {

void ChainLoopCollider2D::SetLoops(std::vector<std::vector<glm::vec2>> loops) {
    loops_ = std::move(loops);
    MarkShapeDirty();
}

void ChainLoopCollider2D::SetOutline(std::vector<glm::vec2> points) {
    loops_.clear();
    loops_.push_back(std::move(points));
    MarkShapeDirty();
}

void ChainLoopCollider2D::AddLoop(std::vector<glm::vec2> points) {
    loops_.push_back(std::move(points));
    MarkShapeDirty();
}

void ChainLoopCollider2D::ClearLoops() {
    loops_.clear();
    MarkShapeDirty();
}

bool ChainLoopCollider2D::ContainsInside(b2Vec2 bodyPoint) const {
    // The bounds reject far points cheaply; they mean something only while built_ has loops, hence
    // the empty test first.
    if (built_.empty() || bodyPoint.x < lower_.x || bodyPoint.y < lower_.y || bodyPoint.x > upper_.x ||
        bodyPoint.y > upper_.y)
        return false;
    return physmath::PointInLoops(built_, bodyPoint);
}

void ChainLoopCollider2D::CreateShapes() {
    built_.clear();
    for (std::size_t i = 0; i < loops_.size(); ++i) {
        std::vector<b2Vec2> loop;
        loop.reserve(loops_[i].size());
        for (const glm::vec2& p : loops_[i]) loop.push_back(ToBody(p + offset()));
        loop = ConvexShapes::Clean(loop);
        // A bad loop is dropped alone and the rest are still built. The index logged is the one in
        // loops_, which can differ from the position in built_.
        if (loop.size() < 3 || physmath::SignedArea2(loop) == 0.0f) {
            platform::Log::Error("ChainLoopCollider2D on " + gameObject().ToString() + ": loop " + std::to_string(i) +
                                 " has fewer than 3 distinct points or no area, skipped");
            continue;
        }
        built_.push_back(std::move(loop));
    }
    // Starts from a real point, because starting from zero would stretch the bounds to the body's
    // origin.
    if (!built_.empty()) lower_ = upper_ = built_[0][0];
    for (const auto& loop : built_)
        for (const b2Vec2& p : loop) {
            lower_ = b2Min(lower_, p);
            upper_ = b2Max(upper_, p);
        }
    for (std::size_t i = 0; i < built_.size(); ++i) {
        std::vector<b2Vec2>& loop = built_[i];
        // Counts the loops around this one, using its first point for the whole loop, so loops
        // must not cross. An outline has depth 0, its hole 1 and an island in the hole 2: even
        // depths run counter-clockwise, odd ones clockwise.
        int depth = 0;
        for (std::size_t k = 0; k < built_.size(); ++k)
            if (k != i && physmath::PointInLoop(built_[k], loop.front())) ++depth;
        // Chain edges collide on their right side: outlines run counter-clockwise, holes clockwise.
        const bool ccw = physmath::SignedArea2(loop) > 0.0f;
        if (ccw != (depth % 2 == 0)) std::reverse(loop.begin(), loop.end());
        b2ChainShape chain;
        chain.CreateLoop(loop.data(), static_cast<int>(loop.size()));
        AddShape(chain);
    }
}

} // namespace engine
