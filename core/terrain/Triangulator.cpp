/*
 * Cuts an outline with holes into triangles by clipping ears from a ring of linked nodes.
 * Triangulate copies the points into the result, builds a ring per path, joins the holes to the
 * outline by bridges and clips until two nodes are left. When a full round finds no ear, it
 * filters the ring, then cuts away small crossings, then splits the ring in two. Nodes come from a
 * pool that the next run on the same thread reuses, so no ring may outlive its call.
 */
#include "core/terrain/Triangulator.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace {

using Coord = ClipperLib::cInt;

// i is the point's index in the result's vertices. Bridges and splits copy nodes with their i, so
// equal i means the same point, not the same node.
struct Node {
    int i;
    Coord x, y;
    Node* prev = nullptr;
    Node* next = nullptr;
};

// Twice the signed area of (p, q, r), negative when the turn is counter-clockwise.
Coord Turn(const Node* p, const Node* q, const Node* r) {
    return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
}

bool Same(const Node* a, const Node* b) { return a->x == b->x && a->y == b->y; }

int Sign(Coord v) { return (v > 0) - (v < 0); }

// Edges and corners count as inside. The corners must come in counter-clockwise order, or inner
// points fail the test.
bool InTriangle(Coord ax, Coord ay, Coord bx, Coord by, Coord cx, Coord cy, Coord px, Coord py) {
    return (cx - px) * (ay - py) >= (ax - px) * (cy - py) && (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
           (bx - px) * (cy - py) >= (cx - px) * (by - py);
}

// Only a box test: it proves q lies on the segment because the caller has already found the three
// points collinear.
bool OnSegment(const Node* p, const Node* q, const Node* r) {
    return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x) && q->y <= std::max(p->y, r->y) &&
           q->y >= std::min(p->y, r->y);
}

// Segments that merely touch count as crossing; the zero turns below catch collinear ones that
// overlap.
bool Intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2) {
    int o1 = Sign(Turn(p1, q1, p2)), o2 = Sign(Turn(p1, q1, q2));
    int o3 = Sign(Turn(p2, q2, p1)), o4 = Sign(Turn(p2, q2, q1));
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
    return false;
}

// Tells whether the line from a to b sets out into the polygon. At a convex corner b must lie
// between both edges; at a reflex one the inner side of either edge is enough.
bool LocallyInside(const Node* a, const Node* b) {
    return Turn(a->prev, a, a->next) < 0 ? Turn(a, b, a->next) >= 0 && Turn(a, a->prev, b) >= 0
                                         : Turn(a, b, a->prev) < 0 || Turn(a, a->next, b) < 0;
}

// Casts a ray from the midpoint of a-b and flips at each edge it crosses. Doubles are needed
// because a midpoint can fall between units: 1 and 2 give 1.5.
bool MiddleInside(const Node* a, const Node* b) {
    const Node* p = a;
    bool inside = false;
    double px = (static_cast<double>(a->x) + static_cast<double>(b->x)) / 2.0;
    double py = (static_cast<double>(a->y) + static_cast<double>(b->y)) / 2.0;
    do {
        if (((static_cast<double>(p->y) > py) != (static_cast<double>(p->next->y) > py)) && p->next->y != p->y &&
            px < static_cast<double>(p->next->x - p->x) * (py - static_cast<double>(p->y)) /
                         static_cast<double>(p->next->y - p->y) +
                     static_cast<double>(p->x))
            inside = !inside;
        p = p->next;
    } while (p != a);
    return inside;
}

// Edges ending at a or b are skipped, since they meet the diagonal at its own end. Comparing i
// also skips the edges of copies of these points.
bool IntersectsPolygon(const Node* a, const Node* b) {
    const Node* p = a;
    do {
        if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i && Intersects(p, p->next, a, b))
            return true;
        p = p->next;
    } while (p != a);
    return false;
}

bool SectorContainsSector(const Node* m, const Node* p) {
    return Turn(m->prev, m, p->prev) < 0 && Turn(p->next, m, m->next) < 0;
}

// The removed node keeps its own links; callers rely on them to step back into the ring.
void Remove(Node* p) {
    p->next->prev = p->prev;
    p->prev->next = p->next;
}

// Node storage kept between triangulations, so that rebuilding a face does
// not allocate; a deque never moves the nodes the rings point at.
class NodePool {
public:
    void Reset() { used_ = 0; }
    Node* New(int i, Coord x, Coord y) {
        if (used_ == nodes_.size()) nodes_.emplace_back();
        Node* node = &nodes_[used_++];
        *node = Node{i, x, y};
        return node;
    }

private:
    std::deque<Node> nodes_;
    std::size_t used_ = 0;
};

// Holds one triangulation: Ring for each path, then EliminateHoles, then Clip. The constructor
// resets the pool, so a second clipper on it would overwrite nodes the first still uses.
class EarClipper {
public:
    EarClipper(NodePool& nodes, std::vector<int>& triangles) : nodes_(nodes), triangles_(triangles) { nodes_.Reset(); }

    // A ring of the points; counter-clockwise for the outline, clockwise for holes.
    Node* Ring(const IntPath& path, int firstIndex, bool counterClockwise) {
        bool ccw = ClipperLib::Area(path) > 0;
        Node* last = nullptr;
        int n = static_cast<int>(path.size());
        for (int k = 0; k < n; ++k) {
            // A path wound the wrong way is walked backwards, but j stays the point's place in the
            // path, so indices still match the vertices. A clockwise outline of four points is
            // linked as 3, 2, 1, 0.
            int j = (ccw == counterClockwise) ? k : n - 1 - k;
            last =
                Insert(firstIndex + j, path[static_cast<std::size_t>(j)].X, path[static_cast<std::size_t>(j)].Y, last);
        }
        // A path whose last point repeats its first would otherwise keep an edge of no length.
        if (last && Same(last, last->next)) {
            Remove(last);
            last = last->next;
        }
        return last;
    }

    Node* EliminateHoles(std::vector<Node*>& holes, Node* outer) {
        for (Node*& h : holes) h = Leftmost(h);
        // Holes are joined from left to right. Each looks for its bridge to the left, where
        // earlier holes are already part of the ring.
        std::sort(holes.begin(), holes.end(), [](const Node* a, const Node* b) { return a->x < b->x; });
        for (Node* hole : holes) outer = EliminateHole(hole, outer);
        return outer;
    }

    // Drops repeated and collinear points from start up to end, or round the whole ring without an
    // end. Start itself may be dropped, so go on with the returned node.
    Node* Filter(Node* start, Node* end = nullptr) {
        if (!start) return start;
        if (!end) end = start;
        Node* p = start;
        bool again;
        do {
            again = false;
            if (Same(p, p->next) || Turn(p->prev, p, p->next) == 0) {
                Remove(p);
                // Without p, the point before it may have become collinear too. Moving end there
                // sends the walk round the ring again.
                p = end = p->prev;
                if (p == p->next) break;
                again = true;
            } else {
                p = p->next;
            }
        } while (again || p != end);
        return end;
    }

    // For the square (0, 0), (100, 0), (100, 100), (0, 100) the walk starts at node 3 and emits 2,
    // 3, 0 and then 0, 1, 2.
    void Clip(Node* ear, int pass = 0) {
        if (!ear) return;
        Node* stop = ear;
        while (ear->prev != ear->next) {
            Node* prev = ear->prev;
            Node* next = ear->next;
            if (IsEar(ear)) {
                Emit(prev, ear, next);
                Remove(ear);
                // Skipping the next corner keeps successive ears from all fanning out from one
                // point.
                ear = next->next;
                stop = next->next;
                continue;
            }
            ear = next;
            // A full round found no ear, so the next stronger remedy is tried.
            if (ear == stop) {
                if (pass == 0) {
                    Clip(Filter(ear), 1);
                } else if (pass == 1) {
                    Clip(CureLocalIntersections(Filter(ear)), 2);
                } else {
                    Split(ear);
                }
                break;
            }
        }
    }

private:
    Node* Insert(int i, Coord x, Coord y, Node* last) {
        Node* p = nodes_.New(i, x, y);
        if (!last) {
            p->prev = p->next = p;
        } else {
            p->next = last->next;
            p->prev = last;
            last->next->prev = p;
            last->next = p;
        }
        return p;
    }

    void Emit(const Node* a, const Node* b, const Node* c) {
        triangles_.push_back(a->i);
        triangles_.push_back(b->i);
        triangles_.push_back(c->i);
    }

    bool IsEar(const Node* ear) const {
        const Node *a = ear->prev, *b = ear, *c = ear->next;
        if (Turn(a, b, c) >= 0) return false; // reflex
        for (const Node* p = c->next; p != a; p = p->next) {
            // A bridge copy of a lies on the ear's corner, which counts as inside, and would block
            // the ear.
            if (p->x == a->x && p->y == a->y) continue;
            // Convex points may pass: in a ring that does not cross itself, one inside the ear
            // comes with a reflex one that blocks it.
            if (InTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && Turn(p->prev, p, p->next) >= 0)
                return false;
        }
        return true;
    }

    Node* CureLocalIntersections(Node* start) {
        Node* p = start;
        do {
            Node* a = p->prev;
            Node* b = p->next->next;
            // Edges a-p and p->next-b cross. Triangle a, p, b is cut off and both middle nodes go,
            // so the ring runs from a straight to b. The walk restarts at b because start may be
            // one of the removed nodes.
            if (!Same(a, b) && Intersects(a, p, p->next, b) && LocallyInside(a, b) && LocallyInside(b, a)) {
                Emit(a, p, b);
                Remove(p);
                Remove(p->next);
                p = start = b;
            }
            p = p->next;
        } while (p != start);
        return Filter(p);
    }

    // A diagonal must join points that are not neighbours, meet no other edge and run inside the
    // ring. The last case takes two reflex corners at the same place, where the ring touches
    // itself and can be parted.
    bool ValidDiagonal(const Node* a, const Node* b) const {
        return a->next->i != b->i && a->prev->i != b->i && !IntersectsPolygon(a, b) &&
               ((LocallyInside(a, b) && LocallyInside(b, a) && MiddleInside(a, b) &&
                 (Turn(a->prev, a, b->prev) != 0 || Turn(a, b->prev, b) != 0)) ||
                (Same(a, b) && Turn(a->prev, a, a->next) > 0 && Turn(b->prev, b, b->next) > 0));
    }

    // Takes the first valid diagonal and clips both halves from pass 0. If no pair fits, the rest
    // of the ring gives no triangles.
    void Split(Node* start) {
        Node* a = start;
        do {
            for (Node* b = a->next->next; b != a->prev; b = b->next) {
                if (a->i != b->i && ValidDiagonal(a, b)) {
                    Node* c = SplitPolygon(a, b);
                    a = Filter(a, a->next);
                    c = Filter(c, c->next);
                    Clip(a);
                    Clip(c);
                    return;
                }
            }
            a = a->next;
        } while (a != start);
    }

    // Links a to b with a double edge; returns the copy of b on the far side.
    Node* SplitPolygon(Node* a, Node* b) {
        // Within one ring this cuts it in two; between two rings, as for a hole's bridge, it joins
        // them. The copies keep i, so no vertex is added.
        Node* a2 = nodes_.New(a->i, a->x, a->y);
        Node* b2 = nodes_.New(b->i, b->x, b->y);
        Node* an = a->next;
        Node* bp = b->prev;
        a->next = b;
        b->prev = a;
        a2->next = an;
        an->prev = a2;
        b2->next = a2;
        a2->prev = b2;
        bp->next = b2;
        b2->prev = bp;
        return b2;
    }

    static Node* Leftmost(Node* start) {
        Node* p = start;
        Node* left = start;
        do {
            if (p->x < left->x || (p->x == left->x && p->y < left->y)) left = p;
            p = p->next;
        } while (p != start);
        return left;
    }

    // An outline and a hole of four points each become one ring of 4 + 4 + 2 = 10 nodes, so 8
    // triangles if Filter drops none. With no bridge the ring comes back unchanged.
    Node* EliminateHole(Node* hole, Node* outer) {
        Node* bridge = FindHoleBridge(hole, outer);
        if (!bridge) return outer;
        Node* reverse = SplitPolygon(bridge, hole);
        Filter(reverse, reverse->next);
        return Filter(bridge, bridge->next);
    }

    // The outline point that the hole's leftmost point can see to its left.
    static Node* FindHoleBridge(Node* hole, Node* outer) {
        Node* p = outer;
        const Coord hx = hole->x, hy = hole->y;
        double qx = -std::numeric_limits<double>::infinity();
        Node* m = nullptr;
        // Looks left from the hole's point for the nearest descending edge, the kind with a
        // counter-clockwise ring's inside to its right. For point (50, 50) and the edge from (10,
        // 100) to (0, 0), x is 10 - 5 = 5, and m becomes (0, 0), the end further left.
        do {
            if (hy <= p->y && hy >= p->next->y && p->next->y != p->y) {
                double x = static_cast<double>(p->x) + static_cast<double>(hy - p->y) *
                                                           static_cast<double>(p->next->x - p->x) /
                                                           static_cast<double>(p->next->y - p->y);
                if (x <= static_cast<double>(hx) && x > qx) {
                    qx = x;
                    m = p->x < p->next->x ? p : p->next;
                    if (x == static_cast<double>(hx)) return m;
                }
            }
            p = p->next;
        } while (p != outer);
        if (!m) return nullptr;

        const Node* stop = m;
        const Coord mx = m->x, my = m->y;
        double tanMin = std::numeric_limits<double>::infinity();
        const Coord qxi = static_cast<Coord>(qx);
        p = m;
        // The hit on the edge is in sight, but ring points in the triangle between hole point, hit
        // and m can hide m. The one with the flattest line to the hole takes its place; on a tie,
        // the one nearer the hole.
        do {
            // Excluding hx == p->x avoids a division by zero in tan. The triangle's corners swap
            // with the side m is on, to stay counter-clockwise for InTriangle.
            if (hx >= p->x && p->x >= mx && hx != p->x &&
                InTriangle(hy < my ? hx : qxi, hy, mx, my, hy < my ? qxi : hx, hy, p->x, p->y)) {
                double tan = std::abs(static_cast<double>(hy - p->y)) / static_cast<double>(hx - p->x);
                if (LocallyInside(p, hole) &&
                    (tan < tanMin ||
                     (tan == tanMin && (p->x > m->x || (p->x == m->x && SectorContainsSector(m, p)))))) {
                    m = p;
                    tanMin = tan;
                }
            }
            p = p->next;
        } while (p != stop);
        return m;
    }

    NodePool& nodes_;
    std::vector<int>& triangles_;
};

} // namespace

Triangulator::Result Triangulator::Triangulate(const IntPath& path) { return Triangulate(path, {}); }

Triangulator::Result Triangulator::Triangulate(const SandOutline& outline) {
    return Triangulate(outline.path, outline.holes);
}

Triangulator::Result Triangulator::Triangulate(const IntPath& path, const IntPaths& holes) {
    Result result;
    Triangulate(path, holes, result);
    return result;
}

// Refills the caller's result, whose buffers can thus serve again. Fewer than three points give
// vertices but no triangles.
void Triangulator::Triangulate(const IntPath& path, const IntPaths& outlineHoles, Result& result) {
    result.vertices.clear();
    result.triangles.clear();
    result.area = 0.0f;
    if (path.size() < 3) {
        result.vertices.assign(path.begin(), path.end());
        return;
    }
    result.area = static_cast<float>(SandOutline::AreaOf(path, outlineHoles));
    std::size_t points = path.size();
    for (const IntPath& hole : outlineHoles)
        if (hole.size() >= 3) points += hole.size();
    result.vertices.reserve(points);
    // A ring of n points gives n - 2 triangles; each bridged hole adds two.
    result.triangles.reserve(3 * (points + 2 * outlineHoles.size()));
    result.vertices.assign(path.begin(), path.end());
    thread_local NodePool pool;
    EarClipper clipper(pool, result.triangles);
    Node* outer = clipper.Ring(path, 0, true);
    std::vector<Node*> holes;
    for (const IntPath& hole : outlineHoles) {
        if (hole.size() < 3) continue;
        // Hole points follow the outline's in vertices: after an outline of 4 points, the first
        // hole's indices start at 4.
        int first = static_cast<int>(result.vertices.size());
        result.vertices.insert(result.vertices.end(), hole.begin(), hole.end());
        if (Node* ring = clipper.Ring(hole, first, false); ring && ring->next != ring) holes.push_back(ring);
    }
    if (!outer || outer->next == outer->prev) return;
    if (!holes.empty()) outer = clipper.EliminateHoles(holes, outer);
    clipper.Clip(outer);
}
