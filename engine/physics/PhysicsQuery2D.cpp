/*
 * Answers ray, circle-cast and overlap questions against a Box2D world, keeping only colliders the
 * filter accepts. Overlaps take candidates from a bounding-box query, test their shapes exactly,
 * then look for hollow outlines around the point. Casts run the matching overlap at their start
 * first, turn its results into start hits, and only then sweep the path. The lists of inside
 * colliders, candidates and cast hits are members reused by each call, so one query must finish
 * before another begins. World bounds and the hollow grid are caches, rebuilt on demand when their
 * valid flags are down.
 */
#include "engine/physics/PhysicsQuery2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physmath::ToB2;
using physmath::ToGlm;

namespace {

// Null when the fixture carries no user data, which is why the world callbacks test the result
// before filtering.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D offers the user data on mutable fixtures only.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool Contains(const std::vector<Collider2D*>& list, const Collider2D* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

template <class Fn>
class QueryCallback : public b2QueryCallback {
public:
    explicit QueryCallback(Fn fn) : fn_(fn) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn_(fixture); }

private:
    Fn fn_;
};

// Fn returns true to go on and false to end the query. Box2D reports once per proxy, so a chain
// fixture can arrive several times, once for each child in the box.
template <class Fn>
void Query(b2World& world, const b2AABB& box, Fn fn) {
    QueryCallback<Fn> callback(fn);
    world.QueryAABB(&callback, box);
}

template <class Fn>
class RayCallback : public b2RayCastCallback {
public:
    explicit RayCallback(Fn fn) : fn_(fn) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return fn_(fixture, point, normal, fraction);
    }

private:
    Fn fn_;
};

b2AABB AabbAround(glm::vec2 a, glm::vec2 b, float radius) {
    b2AABB box;
    box.lowerBound.Set(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius);
    box.upperBound.Set(std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius);
    return box;
}

// The sort is stable, so hits at equal distance, such as several start hits at 0, stay in the
// order they were found.
void SortByDistance(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
}

} // namespace

// Aliveness and built state are checked before the game object or body is read. A collider with no
// attached body is never dropped by `ignore`, since null differs from any body passed in.
bool PhysicsQuery2D::Filter::Accept(const Collider2D& c) const {
    return c.alive() && c.isBuilt() && mask.Contains(c.gameObject().layer) &&
           (!ignore || c.attachedRigidbody() != ignore);
}

void PhysicsQuery2D::Box::Add(const b2AABB& b) {
    // The first box is copied, not combined, so whatever aabb held before never widens the bounds.
    if (empty) {
        aabb = b;
        empty = false;
    } else {
        aabb.Combine(b);
    }
}

// Keeps two boxes so that movement alone does not force a walk over the static fixtures again. If
// only the moving flag is down, static_ is kept; if the static flag is down, both are rebuilt,
// because the same walk raises both flags.
PhysicsQuery2D::Box PhysicsQuery2D::Bounds() {
    if (!staticValid_ || !movingValid_) {
        const bool redoStatic = !staticValid_;
        if (redoStatic) static_ = Box();
        moving_ = Box();
        for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
            // A static body that carries user data still counts as moving; only static bodies
            // without it go into the longer-lived box.
            const bool isStatic = b->GetUserData().pointer == 0 && b->GetType() == b2_staticBody;
            if (isStatic && !redoStatic) continue;
            // A disabled body's fixtures have no broad-phase proxies (and no bounds).
            if (!b->IsEnabled()) continue;
            Box& box = isStatic ? static_ : moving_;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Add(f->GetAABB(i));
        }
        staticValid_ = movingValid_ = true;
    }
    // An empty static box is fine here, as Add then simply copies the moving one.
    Box all = static_;
    if (!moving_.empty) all.Add(moving_.aabb);
    return all;
}

float PhysicsQuery2D::ReachToBounds(glm::vec2 origin, glm::vec2 dir, float radius) {
    const Box box = Bounds();
    if (box.empty) return 0.0f;
    // Farthest corner along the direction, plus the radius: nothing lies beyond it.
    const b2Vec2 lo = box.aabb.lowerBound, hi = box.aabb.upperBound;
    // From origin (0,0) with dir (0.6, 0.8) and an upper corner of (10, 5), reach is 6 + 4 = 10,
    // and radius 0.5 makes the result 11.5. An axis on which the bounds lie wholly behind adds 0
    // instead of shortening the reach. If both do, the result is 0 and the caller skips the sweep.
    const float reach = std::max(dir.x * ((dir.x > 0.0f ? hi.x : lo.x) - origin.x), 0.0f) +
                        std::max(dir.y * ((dir.y > 0.0f ? hi.y : lo.y) - origin.y), 0.0f);
    return reach > 0.0f ? reach + radius + 1.0f : 0.0f;
}

void PhysicsQuery2D::StartHits(const std::vector<Collider2D*>& inside, glm::vec2 origin, glm::vec2 dir, bool all,
                               std::vector<RaycastHit2D>& out) const {
    for (Collider2D* c : inside) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.point = origin;
        hit.centroid = origin;
        // There is no surface to take a normal from at the start, so it faces back along the cast.
        hit.normal = -dir;
        out.push_back(hit);
        if (!all) return;
    }
}

void PhysicsQuery2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, const Filter& filter, bool all,
                             std::vector<RaycastHit2D>& out) {
    const float len = glm::length(direction);
    // A zero direction leaves dir at zero; the start overlap is still reported, and the sweep is
    // skipped below.
    const glm::vec2 dir = len > 0.0f ? direction / len : glm::vec2(0.0f);
    inside_.clear();
    OverlapPoint(origin, filter, all, inside_);
    StartHits(inside_, origin, dir, all, out);
    if ((!all && !out.empty()) || len == 0.0f) return;

    // The end point and the hit distances need a finite length, so an unbounded ray is cut just
    // past the world's bounds.
    const float length = std::isinf(distance) ? ReachToBounds(origin, dir, 0.0f) : distance;
    // Covers an empty world and zero or negative distances; Box2D requires a ray of non-zero
    // length.
    if (length <= b2_epsilon) return;
    const b2Vec2 p1 = ToB2(origin);
    const b2Vec2 p2 = ToB2(origin + dir * length);
    const std::size_t first = out.size();
    RaycastHit2D best;
    float bestFraction = 2.0f;
    RayCallback callback([&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        Collider2D* c = ColliderOf(fixture);
        // Returning -1 tells Box2D to carry on as if this fixture were not there, so a filtered
        // collider does not block the ray.
        if (!c || !filter.Accept(*c)) return -1.0f;
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.point = hit.centroid = ToGlm(point);
        hit.normal = ToGlm(normal);
        hit.fraction = fraction;
        // Fractions refer to the whole ray, even after clipping: 0.25 of a length of 20 is a
        // distance of 5.
        hit.distance = fraction * length;
        if (!all) {
            if (fraction < bestFraction) {
                bestFraction = fraction;
                best = hit;
            }
            // Clips the ray at this hit, so Box2D need not look at anything farther away. Fixtures
            // arrive in no particular order, hence the comparison above.
            return fraction;
        }
        // Already reported at the start; returning 1 keeps the ray at full length so that later
        // colliders are still found.
        if (Contains(inside_, c)) return 1.0f;
        // One hit per collider: a chain loop is crossed edge by edge.
        for (std::size_t i = first; i < out.size(); ++i)
            if (out[i].collider == c) {
                if (hit.distance < out[i].distance) out[i] = hit;
                return 1.0f;
            }
        out.push_back(hit);
        return 1.0f;
    });
    world_.RayCast(&callback, p1, p2);
    if (!all && best) out.push_back(best);
    if (all) SortByDistance(out);
}

// Rebuilds the full hit from the sweep fraction: with lambda 0.25 and length 8 the circle's centre
// stops 2 along dir. The fixture must already have passed the filter, as its collider is used
// unchecked.
RaycastHit2D PhysicsQuery2D::CircleHit(const CastHit& cast, glm::vec2 origin, glm::vec2 dir, float radius,
                                       float length) {
    RaycastHit2D hit;
    Collider2D* c = ColliderOf(cast.fixture);
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.distance = cast.lambda * length;
    hit.fraction = cast.lambda;
    hit.centroid = origin + dir * hit.distance;
    // Point and normal from the closest features at the moment of touching.
    b2CircleShape circle;
    circle.m_radius = radius;
    b2DistanceInput in;
    in.proxyA.Set(cast.fixture->GetShape(), cast.child);
    in.proxyB.Set(&circle, 0);
    in.transformA = cast.fixture->GetBody()->GetTransform();
    in.transformB.Set(ToB2(hit.centroid), 0.0f);
    // Measures between the cores, without radii. With radii included, touching shapes would have
    // distance 0 and coinciding points, leaving nothing to derive a normal from.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &in);
    const glm::vec2 onA = ToGlm(d.pointA);
    const glm::vec2 away = ToGlm(d.pointB) - onA;
    const float awayLen = glm::length(away);
    // If the circle's centre lies on or in the other shape's core there is no separation
    // direction, so the normal falls back to facing the cast.
    hit.normal = awayLen > b2_epsilon ? away / awayLen : -dir;
    // Moves the point from the core of the other shape out to its rounded surface.
    hit.point = onA + hit.normal * in.proxyA.m_radius;
    return hit;
}

void PhysicsQuery2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                const Filter& filter, bool all, std::vector<RaycastHit2D>& out) {
    const float len = glm::length(direction);
    const glm::vec2 dir = len > 0.0f ? direction / len : glm::vec2(0.0f);
    b2CircleShape probe;
    probe.m_radius = radius;
    b2Transform at;
    at.Set(ToB2(origin), 0.0f);
    inside_.clear();
    OverlapShape(probe, at, origin, filter, all, inside_);
    StartHits(inside_, origin, dir, all, out);
    if ((!all && !out.empty()) || len == 0.0f) return;

    const float length = std::isinf(distance) ? ReachToBounds(origin, dir, radius) : distance;
    if (length <= b2_epsilon) return;
    b2ShapeCastInput in;
    // The proxy points into probe's own storage, so probe must stay alive and unchanged through
    // the sweep.
    in.proxyB.Set(&probe, 0);
    in.transformB = at;
    // Every child is cast along the whole path, not just the current stretch, so all lambdas are
    // comparable with each other.
    in.translationB = ToB2(dir * length);
    castHits_.clear();
    float bestLambda = 2.0f;

    // March along the path in stretches so that a long cast does not test the
    // whole world at once; a child already seen in the previous stretch was cast then.
    const float stretch = std::max(4.0f * radius, 2.0f);
    b2AABB previous;
    previous.lowerBound.SetZero();
    previous.upperBound.SetZero();
    bool hasPrevious = false;
    // With radius 0.25 the stretch is 2, so a length of 5 is covered as 0 to 2, 2 to 4 and 4 to 5.
    for (float s = 0.0f; s < length;) {
        const float e = std::min(s + stretch, length);
        const b2AABB box = AabbAround(origin + dir * s, origin + dir * e, radius);
        candidates_.clear();
        Query(world_, box, [&](b2Fixture* fixture) {
            if (std::find(candidates_.begin(), candidates_.end(), fixture) == candidates_.end())
                candidates_.push_back(fixture);
            return true;
        });
        for (const b2Fixture* fixture : candidates_) {
            Collider2D* c = ColliderOf(fixture);
            if (!c || !filter.Accept(*c) || (all && Contains(inside_, c))) continue;
            const int children = fixture->GetShape()->GetChildCount();
            for (int child = 0; child < children; ++child) {
                const b2AABB& childBox = fixture->GetAABB(child);
                // Remembering one earlier box is enough. The boxes advance in one direction on
                // each axis, so a child that meets this box and any older one also meets the box
                // between them.
                if (!b2TestOverlap(childBox, box) || (hasPrevious && b2TestOverlap(childBox, previous))) continue;
                in.proxyA.Set(fixture->GetShape(), child);
                in.transformA = fixture->GetBody()->GetTransform();
                b2ShapeCastOutput result;
                float lambda = -1.0f;
                if (b2ShapeCast(&result, &in)) {
                    lambda = result.lambda;
                } else {
                    // Box2D reports a start within its skin as no hit; it touches at once.
                    b2DistanceInput di;
                    di.proxyA = in.proxyA;
                    di.proxyB = in.proxyB;
                    di.transformA = in.transformA;
                    di.transformB = in.transformB;
                    di.useRadii = true;
                    b2SimplexCache cache;
                    cache.count = 0;
                    b2DistanceOutput d;
                    b2Distance(&d, &cache, &di);
                    if (d.distance <= 4.0f * b2_linearSlop) lambda = 0.0f;
                }
                if (lambda < 0.0f) continue;
                if (!all) {
                    if (lambda < bestLambda) {
                        bestLambda = lambda;
                        // Replaces the whole list, so a nearest-only cast ends with at most one
                        // entry.
                        castHits_.assign(1, {fixture, child, lambda});
                    }
                    continue;
                }
                // Matches by collider, not fixture, so a collider made of several fixtures or
                // children keeps only its earliest touch.
                auto same = std::find_if(castHits_.begin(), castHits_.end(),
                                         [&](const CastHit& h) { return ColliderOf(h.fixture) == c; });
                if (same == castHits_.end())
                    castHits_.push_back({fixture, child, lambda});
                else if (lambda < same->lambda)
                    *same = {fixture, child, lambda};
            }
        }
        // A hit beyond this stretch may still be beaten by a child first met later. With length 10
        // and e = 4, lambda 0.3 (distance 3) ends the march, but 0.6 (distance 6) does not.
        if (!all && bestLambda * length <= e) break;
        previous = box;
        hasPrevious = true;
        s = e;
    }
    for (const CastHit& h : castHits_) out.push_back(CircleHit(h, origin, dir, radius, length));
    if (all) SortByDistance(out);
}

namespace {

std::uint64_t HollowCellKey(std::int64_t x, std::int64_t y) {
    // Casting y to 32 bits first keeps a negative value from spilling into the x half: (1, -1)
    // becomes 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// Floor rather than truncation, so that cells on both sides of zero stay distinct: with a cell of
// 4, -1 falls in cell -1 and 1 in cell 0.
std::int64_t HollowCellOf(float v, float cell) { return static_cast<std::int64_t>(std::floor(v / cell)); }

bool BoxContains(const b2AABB& box, b2Vec2 p) {
    return p.x >= box.lowerBound.x && p.y >= box.lowerBound.y && p.x <= box.upperBound.x && p.y <= box.upperBound.y;
}

} // namespace

// Files each hollow collider either under every grid cell its bounds touch or in a list tried for
// every point. Entries are positions in hollow_, so the index holds only while that list and the
// gridded bounds stay unchanged.
void PhysicsQuery2D::BuildHollowIndex() {
    hollowGrid_.clear();
    hollowMoving_.clear();
    for (std::uint32_t i = 0; i < hollow_.size(); ++i) {
        const Collider2D* c = hollow_[i];
        b2AABB box;
        bool any = false;
        for (const b2Fixture* f : c->fixtures())
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                if (any)
                    box.Combine(f->GetAABB(child));
                else
                    box = f->GetAABB(child);
                any = true;
            }
        // No body of its own, no proxies or bounds far away: try it every time.
        const float reach = 1e6f;
        // The bounds tests are written negated so that a NaN bound fails them and lands in the
        // always-tried list instead of the grid.
        if (c->attachedRigidbody() || !c->body() || !c->body()->IsEnabled() || !any || !(box.lowerBound.x > -reach) ||
            !(box.lowerBound.y > -reach) || !(box.upperBound.x < reach) || !(box.upperBound.y < reach)) {
            hollowMoving_.push_back(i);
            continue;
        }
        const std::int64_t x0 = HollowCellOf(box.lowerBound.x, kHollowCell),
                           x1 = HollowCellOf(box.upperBound.x, kHollowCell);
        const std::int64_t y0 = HollowCellOf(box.lowerBound.y, kHollowCell),
                           y1 = HollowCellOf(box.upperBound.y, kHollowCell);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) hollowGrid_[HollowCellKey(x, y)].push_back({i, box});
    }
    hollowIndexValid_ = true;
}

// Returns a reused member, valid until the next call. Positions come out ascending, so a query for
// a single collider picks the earliest match in hollow_ whichever list it came from.
const std::vector<std::uint32_t>& PhysicsQuery2D::HollowCandidates(b2Vec2 point) {
    if (!hollowIndexValid_) BuildHollowIndex();
    hollowCandidates_ = hollowMoving_;
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) < 1e6f && std::fabs(point.y) < 1e6f) {
        const auto cell =
            hollowGrid_.find(HollowCellKey(HollowCellOf(point.x, kHollowCell), HollowCellOf(point.y, kHollowCell)));
        if (cell != hollowGrid_.end()) {
            const std::size_t moving = hollowCandidates_.size();
            for (const HollowBox& h : cell->second)
                if (BoxContains(h.box, point)) hollowCandidates_.push_back(h.position);
            // Both halves were filled in ascending order, as the merge requires: moving {1, 4} and
            // cell {0, 3} give {0, 1, 3, 4}.
            std::inplace_merge(hollowCandidates_.begin(),
                               hollowCandidates_.begin() + static_cast<std::ptrdiff_t>(moving),
                               hollowCandidates_.end());
        }
    } else {
        // Off the grid: try every one, in order.
        hollowCandidates_.resize(hollow_.size());
        for (std::uint32_t i = 0; i < hollow_.size(); ++i) hollowCandidates_[i] = i;
    }
    return hollowCandidates_;
}

void PhysicsQuery2D::AddHollowContaining(b2Vec2 point, const Filter& filter, bool all, std::vector<Collider2D*>& out) {
    // Callers run this after their fixture tests; a single-result query that already has its
    // answer stops here.
    if (!all && !out.empty()) return;
    for (std::uint32_t position : HollowCandidates(point)) {
        Collider2D* c = hollow_[position];
        if (!filter.Accept(*c) || Contains(out, c)) continue;
        // The outline test works in the body's local space, so the world point is transformed back
        // first.
        if (!c->ContainsInside(b2MulT(c->body()->GetTransform(), point))) continue;
        out.push_back(c);
        if (!all) return;
    }
}

void PhysicsQuery2D::OverlapPoint(glm::vec2 point, const Filter& filter, bool all, std::vector<Collider2D*>& out) {
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // A tiny box only gathers candidates; TestPoint makes the decision. Edge and chain shapes have
    // no interior for it to find, which leaves hollow outlines to the pass at the end.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    Query(world_, box, [&](b2Fixture* fixture) {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !filter.Accept(*c) || Contains(out, c)) return true;
        if (!fixture->TestPoint(p)) return true;
        out.push_back(c);
        // False after the first hit ends the query when one result is enough.
        return all;
    });
    AddHollowContaining(p, filter, all, out);
}

// Only child 0 of `shape` is tested, so it must be a single-child shape such as a circle or
// polygon. Touching edges are found by the query, and full enclosure by a hollow outline only
// through `center`.
void PhysicsQuery2D::OverlapShape(const b2Shape& shape, const b2Transform& xf, glm::vec2 center, const Filter& filter,
                                  bool all, std::vector<Collider2D*>& out) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    const b2Vec2 c2 = ToB2(center);
    candidates_.clear();
    Query(world_, box, [&](b2Fixture* fixture) {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !filter.Accept(*c) || Contains(out, c)) return true;
        // A fixture that already missed is not tested again when another of its proxies is
        // reported, since the loop below covers all its children at once.
        if (std::find(candidates_.begin(), candidates_.end(), fixture) != candidates_.end()) return true;
        candidates_.push_back(fixture);
        const b2Shape* other = fixture->GetShape();
        const b2Transform& otherXf = fixture->GetBody()->GetTransform();
        bool hit = false;
        for (int child = 0; child < other->GetChildCount() && !hit; ++child)
            hit = b2TestOverlap(fixture->GetAABB(child), box) && b2TestOverlap(&shape, 0, other, child, xf, otherXf);
        if (!hit) return true;
        out.push_back(c);
        return all;
    });
    // Inside a hollow outline without touching its edges: the centre decides.
    AddHollowContaining(c2, filter, all, out);
}

} // namespace engine
