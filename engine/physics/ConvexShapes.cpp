/*
 * Cuts an outline into convex polygons small enough for Box2D. Split first has Clean drop
 * near-duplicate points, then turns the ring counter-clockwise, which the convexity, ear and area
 * tests rely on. A convex ring within the vertex limit is passed on whole; otherwise ears are
 * clipped off one by one. Results are appended to the caller's list, which is not cleared.
 */
#include "engine/physics/ConvexShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsMath.h"

namespace engine {

namespace {

// Box2D welds polygon points closer than half a slop; keep well clear of that.
constexpr float kWeld = 2.0f * b2_linearSlop;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) give 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex lying on the cut
// blocks that ear.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

std::vector<b2Vec2> ConvexShapes::Clean(const std::vector<b2Vec2>& loop) {
    std::vector<b2Vec2> out;
    out.reserve(loop.size());
    for (const b2Vec2& p : loop) {
        if (!p.IsValid()) return {};
        // Measures from the last kept point, so a run of tiny steps still yields a point once it
        // has drifted far enough.
        if (out.empty() || b2DistanceSquared(out.back(), p) > kWeld * kWeld) out.push_back(p);
    }
    while (out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= kWeld * kWeld) out.pop_back();
    return out;
}

// A straight corner gives zero and counts as not convex, which sends the ring to ear clipping.
bool ConvexShapes::IsConvex(const std::vector<b2Vec2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 0.0f) return false;
    return true;
}

// The area is signed, so a clockwise polygon fails as well as a sliver.
bool ConvexShapes::Usable(const std::vector<b2Vec2>& poly) {
    return poly.size() >= 3 && poly.size() <= b2_maxPolygonVertices &&
           physmath::SignedArea2(poly) > 4.0f * b2_linearSlop * b2_linearSlop;
}

bool ConvexShapes::Split(const std::vector<b2Vec2>& outline, std::vector<std::vector<b2Vec2>>& convex) {
    std::vector<b2Vec2> ring = Clean(outline);
    if (ring.size() < 3) return false;
    if (physmath::SignedArea2(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    // Written as a negation so that a NaN area is refused too.
    if (!(physmath::SignedArea2(ring) > 0.0f)) return false;
    if (ring.size() <= b2_maxPolygonVertices && IsConvex(ring)) {
        convex.push_back(ring);
        return true;
    }
    std::vector<std::size_t> idx(ring.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::size_t guard = idx.size() * idx.size();
    bool any = false;
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            // The size is added before subtracting 1 because the index is unsigned: with 5
            // corners, i = 0 gives 4.
            const std::size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i], in = idx[(i + 1) % idx.size()];
            const b2Vec2 a = ring[ip], b = ring[ic], c = ring[in];
            // A reflex or straight corner can't be an ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool blocked = false;
            for (std::size_t k : idx)
                if (k != ip && k != ic && k != in && InTriangle(ring[k], a, b, c)) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            std::vector<b2Vec2> tri{a, b, c};
            if (Usable(tri)) {
                convex.push_back(tri);
                any = true;
            }
            // The corner goes even when its triangle was too thin to keep, so each round makes
            // progress. Only the index is erased; ring stays whole and the other indices remain
            // valid.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not a simple polygon
    }
    if (idx.size() == 3) {
        std::vector<b2Vec2> tri{ring[idx[0]], ring[idx[1]], ring[idx[2]]};
        if (Usable(tri)) {
            convex.push_back(tri);
            any = true;
        }
    }
    return any;
}

} // namespace engine
