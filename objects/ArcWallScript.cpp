/*
 * Builds a curved wall as a render mesh and a matching polygon collider. Setup clamps the radius
 * and angle, drops the old mesh, then fills the object's renderer and collider, adding either if
 * it is missing. BuildMesh and Outline take their radii and segment count from the same helpers,
 * so the visible wall and the solid one follow the same steps along the arc. The arc starts at
 * angle 0 on the local x axis and runs counterclockwise around the local origin.
 */
#include "objects/ArcWallScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kHalfWidth = 0.6f;
constexpr float kLipShare = 0.14f;
constexpr float kFront = 4.5f;
constexpr float kBack = -4.43f;
constexpr float kBackLip = -4.5f;

struct Radii {
    float ro, ri, roLip, riLip;
};

// The wall is 1.2 thick, so each lip steps in by 1.2 * 0.14 = 0.168. Radius 5 gives 5.6 and 4.4,
// with lips at 5.432 and 4.568.
Radii RadiiOf(float radius) {
    const float ro = radius + kHalfWidth, ri = radius - kHalfWidth;
    const float c = (ro - ri) * kLipShare;
    return {ro, ri, ro - c, ri + c};
}

glm::vec3 At(float r, float theta, float depth) { return {r * std::cos(theta), r * std::sin(theta), depth}; }

} // namespace

float ArcWallScript::ClampAngle(float arcAngle) {
    // Written as a negation so that NaN lands here too; std::clamp would let it through.
    if (!(arcAngle > 0.0f)) return kMinAngle;
    return std::clamp(arcAngle, kMinAngle, kMaxAngle);
}

// The minimum exceeds the half width of 0.6, which keeps the inner radius at 0.1 or more.
float ArcWallScript::ClampRadius(float arcRadius) { return std::max(arcRadius, kMinRadius); }

int ArcWallScript::Segments(float arcAngle) {
    // About nine segments per radian: a quarter turn gives 1.57 * 9 + 1, cut down to 15. The
    // smallest angle still gives 1, so the divisions by n never meet zero.
    return std::min(static_cast<int>(ClampAngle(arcAngle) * 9.0f + 1.0f), kMaxSegments);
}

std::vector<glm::vec2> ArcWallScript::Outline(float arcRadius, float arcAngle) {
    const float a = ClampAngle(arcAngle);
    const Radii r = RadiiOf(ClampRadius(arcRadius));
    const int n = Segments(a);
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(2 * n + 2));
    for (int l = 0; l <= n; ++l) {
        const float theta = a * static_cast<float>(l) / static_cast<float>(n);
        points.emplace_back(r.ro * std::cos(theta), r.ro * std::sin(theta));
    }
    // Runs backwards so that the polygon turns the corner at the far end; going forwards again
    // would make its edges cross.
    for (int l = n; l >= 0; --l) {
        const float theta = a * static_cast<float>(l) / static_cast<float>(n);
        points.emplace_back(r.ri * std::cos(theta), r.ri * std::sin(theta));
    }
    return points;
}

std::shared_ptr<engine::Mesh> ArcWallScript::BuildMesh(float arcRadius, float arcAngle) {
    const float a = ClampAngle(arcAngle);
    const Radii r = RadiiOf(ClampRadius(arcRadius));
    const int n = Segments(a);
    std::vector<glm::vec3> v;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> tri;

    // End caps: the wall's cross-section at both ends.
    const std::array<glm::vec2, 8> cap{{{r.ro, kFront},
                                        {r.ri, kFront},
                                        {r.ri, kBack},
                                        {r.ro, kBack},
                                        {r.roLip, kBack},
                                        {r.riLip, kBack},
                                        {r.roLip, kBackLip},
                                        {r.riLip, kBackLip}}};
    // Vertices 0 to 7 are the cap at angle 0, and 8 to 15 the same points at the far end. The
    // index lists below rely on this order.
    for (const float theta : {0.0f, a})
        for (const glm::vec2& p : cap) {
            v.push_back(At(p.x, theta, p.y));
            uv.emplace_back(theta * arcRadius, p.x - r.ri);
        }
    tri.insert(tri.end(), {0, 1, 2, 0, 2, 3, 3, 4, 6, 4, 5, 7, 4, 7, 6, 5, 2, 7});
    // The same triangles as the first cap with 8 added, wound the other way because this end faces
    // the opposite direction.
    tri.insert(tri.end(), {8, 10, 9, 8, 11, 10, 11, 14, 12, 12, 15, 13, 12, 14, 15, 13, 15, 10});

    // The sides, lips and back face swept along the arc.
    struct Strip {
        glm::vec2 from, to; // (radius, depth)
    };
    const std::array<Strip, 5> strips{{{{r.ro, kFront}, {r.ro, kBack}},
                                       {{r.ro, kBack}, {r.roLip, kBackLip}},
                                       {{r.roLip, kBackLip}, {r.riLip, kBackLip}},
                                       {{r.riLip, kBackLip}, {r.ri, kBack}},
                                       {{r.ri, kBack}, {r.ri, kFront}}}};
    for (const Strip& s : strips) {
        // Each strip gets its own vertices, even where it meets its neighbour, so that
        // recalculated normals are not blended across the wall's edges. The first base is 16, just
        // after the caps.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (int l = 0; l <= n; ++l) {
            const float theta = a * static_cast<float>(l) / static_cast<float>(n);
            v.push_back(At(s.from.x, theta, s.from.y));
            v.push_back(At(s.to.x, theta, s.to.y));
            uv.emplace_back(theta * arcRadius, 0.0f);
            uv.emplace_back(theta * arcRadius, 1.0f);
        }
        for (int l = 0; l < n; ++l) {
            // Each step along the arc adds a from and a to vertex, so i and i + 1 belong to this
            // step and i + 2 and i + 3 to the next; the two triangles fill the quad between them.
            const std::uint32_t i = base + static_cast<std::uint32_t>(2 * l);
            tri.insert(tri.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("ArcWall");
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

void ArcWallScript::Setup(float arcRadius, float arcAngle) {
    radius = ClampRadius(arcRadius);
    angle = ClampAngle(arcAngle);
    // Has to come before mesh is overwritten, since CleanUp finds the old mesh through that
    // member.
    CleanUp();
    mesh = BuildMesh(radius, angle);
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    auto* collider = gameObject().GetComponent<engine::PolygonCollider2D>();
    if (!collider) collider = gameObject().AddComponent<engine::PolygonCollider2D>();
    collider->setPoints(Outline(radius, angle));
}

void ArcWallScript::CleanUp() {
    if (!mesh) return;
    // The renderer is emptied only if it still shows this wall's mesh; one that was given another
    // mesh keeps it.
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh == mesh)
        renderer->mesh.reset();
    mesh->Clear();
    mesh.reset();
}
