#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/b2_collision.h>
#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// Ray and circle casts and overlap tests over a world, by 32-bit layer mask
// (see Physics2D for the rules). Chain loops are hollow in Box2D; the inside
// of an outline counts here by a point-in-polygon test.
class PhysicsQuery2D {
public:
    struct Filter {
        LayerMask mask;
        const Rigidbody2D* ignore;
        bool Accept(const Collider2D& collider) const;
    };

    // `hollow`: the built colliders with hollow outlines, whose insides the
    // broad phase cannot find (it only knows their edges).
    PhysicsQuery2D(b2World& world, const std::vector<Collider2D*>& hollow) : world_(world), hollow_(hollow) {}

    // A collider joined or left the hollow list.
    void InvalidateHollow() { hollowIndexValid_ = false; }

    // The world's extent changed: bodies moved, or (withStatic) a body-less collider came or went.
    void InvalidateBounds(bool withStatic) {
        movingValid_ = false;
        staticValid_ = staticValid_ && !withStatic;
    }

    void Raycast(glm::vec2 origin, glm::vec2 direction, float distance, const Filter& filter, bool all,
                 std::vector<RaycastHit2D>& out);
    void CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance, const Filter& filter, bool all,
                    std::vector<RaycastHit2D>& out);
    void OverlapPoint(glm::vec2 point, const Filter& filter, bool all, std::vector<Collider2D*>& out);
    void OverlapShape(const b2Shape& shape, const b2Transform& xf, glm::vec2 center, const Filter& filter, bool all,
                      std::vector<Collider2D*>& out);

private:
    struct Box {
        b2AABB aabb{};
        bool empty = true;
        void Add(const b2AABB& b);
    };
    struct CastHit {
        const b2Fixture* fixture;
        int child;
        float lambda;
    };
    // Length a cast along unit `dir` needs to leave everything in the world.
    float ReachToBounds(glm::vec2 origin, glm::vec2 dir, float radius);
    Box Bounds();
    void StartHits(const std::vector<Collider2D*>& inside, glm::vec2 origin, glm::vec2 dir, bool all,
                   std::vector<RaycastHit2D>& out) const;
    void AddHollowContaining(b2Vec2 point, const Filter& filter, bool all, std::vector<Collider2D*>& out);
    // Positions in the hollow list that may contain the point, ascending.
    const std::vector<std::uint32_t>& HollowCandidates(b2Vec2 point);
    void BuildHollowIndex();
    static RaycastHit2D CircleHit(const CastHit& hit, glm::vec2 origin, glm::vec2 dir, float radius, float length);

    b2World& world_;
    const std::vector<Collider2D*>& hollow_;
    Box static_, moving_;
    bool staticValid_ = false;
    bool movingValid_ = false;
    // Hollow colliders without a body of their own never move until they are
    // rebuilt (which changes the list): a grid of their bounds finds them.
    // Those on bodies are tried every time.
    static constexpr float kHollowCell = 4.0f;
    struct HollowBox {
        std::uint32_t position;
        b2AABB box;
    };
    bool hollowIndexValid_ = false;
    std::unordered_map<std::uint64_t, std::vector<HollowBox>> hollowGrid_;
    std::vector<std::uint32_t> hollowMoving_;
    std::vector<std::uint32_t> hollowCandidates_;
    std::vector<Collider2D*> inside_;
    std::vector<const b2Fixture*> candidates_;
    std::vector<CastHit> castHits_;
};

} // namespace engine
