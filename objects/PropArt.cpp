/*
 * Paints the props' pictures from distance formulas and shows them on crossed cards. Each painter
 * maps a point of the unit square, with y pointing up, to an Ink by laying shapes over each other,
 * so the order of its calls decides what covers what. Paint wraps a painter in a texture, Picture
 * keeps one texture per picture, and AddCard hangs a shared mesh on a new object whose material
 * Dress sets up.
 */
#include "objects/PropArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Colour with coverage: a picture is layers painted back to front.
struct Ink {
    vec3 rgb{0.0f};
    float alpha = 0.0f;
};

// White at 0.5 over opaque black gives mid grey and leaves alpha at 1; over an empty ink it gives
// alpha 0.5. The clamp lets callers pass scaled coverages without checking them.
void Over(Ink& under, vec3 rgb, float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    under.rgb = under.rgb * (1.0f - alpha) + rgb * alpha;
    under.alpha = under.alpha + alpha * (1.0f - under.alpha);
}

// Soft edge of a shape whose signed distance (negative inside) is d.
float Fill(float d) { return std::clamp(0.5f - d * static_cast<float>(PropArt::size) * 0.7f, 0.0f, 1.0f); }

// Shapes are signed distances in picture units, negative inside. So min joins two shapes, max
// keeps their overlap, subtracting a number grows a shape, and fabs minus a number leaves a band
// along its edge. On the edge itself Fill gives half coverage.
float Circle(vec2 p, vec2 c, float r) { return glm::distance(p, c) - r; }

// Outside, the distance runs to the nearest edge or corner; inside, it is the larger of the two
// negative offsets. With half = 0.2 around the centre, a point 0.3 to the right gives 0.1 and the
// centre gives -0.2.
float Box(vec2 p, vec2 c, vec2 half) {
    const vec2 d = glm::abs(p - c) - half;
    return glm::length(glm::max(d, vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

// Clamping t to the ends gives the stroke round caps of radius r. The points a and b must differ,
// because their squared distance is the divisor.
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t) - r;
}

// A dark outline around a shape, so it stands off sand and rock alike.
void Shape(Ink& ink, float d, vec3 rgb, float outline = 0.025f) {
    // The grown dark shape goes first and the colour covers its middle, which leaves a rim as wide
    // as the outline.
    Over(ink, vec3(0.08f, 0.06f, 0.05f), Fill(d - outline));
    Over(ink, rgb, Fill(d));
}

Ink Coin(vec2 p) {
    Ink ink;
    const vec2 c(0.5f);
    const float d = Circle(p, c, 0.42f);
    Shape(ink, d, {0.86f, 0.62f, 0.10f});
    // Face, raised rim and a shine at the upper left.
    Over(ink, vec3(1.0f, 0.80f, 0.22f), Fill(Circle(p, c, 0.33f)));
    // A ring between the radii 0.195 and 0.245.
    Over(ink, vec3(0.80f, 0.55f, 0.08f), Fill(std::fabs(Circle(p, c, 0.22f)) - 0.025f) * 0.8f);
    Over(ink, vec3(1.0f, 0.97f, 0.75f), Fill(Circle(p, {0.38f, 0.64f}, 0.08f)) * 0.9f);
    return ink;
}

Ink Diamond(vec2 p) {
    Ink ink;
    // A cut gem: a flat top, a pointed bottom.
    const vec2 q(std::fabs(p.x - 0.5f), p.y);
    // The gem is computed for one half and mirrored by q. The crown spans y from 0.6 to 0.78 and
    // widens downwards, from a half width of 0.22 at the top to 0.364 at its base.
    const float crown = std::max(q.y - 0.78f, std::max(0.6f - q.y, q.x - 0.22f - (0.78f - q.y) * 0.8f));
    // Narrows from a half width of 0.345 at y = 0.6 to a point at y = 0.14.
    const float pavilion = std::max(q.y - 0.6f, q.x - (q.y - 0.14f) * 0.75f);
    const float d = std::min(crown, pavilion);
    Shape(ink, d, {0.45f, 0.85f, 1.0f});
    // Taking the max with d keeps the bright stripe inside the gem.
    Over(ink, vec3(0.80f, 0.97f, 1.0f), Fill(std::max(d, std::fabs(p.x - 0.42f) - 0.05f)) * 0.8f);
    Over(ink, vec3(0.25f, 0.60f, 0.90f), Fill(std::max(d, 0.6f - p.y)) * 0.35f);
    return ink;
}

Ink Pickaxe(vec2 p) {
    Ink ink;
    // A wooden handle corner to corner, a curved iron head across its top.
    const vec2 grip(0.25f, 0.08f), top(0.56f, 0.78f);
    Shape(ink, Segment(p, grip, top, 0.05f), {0.62f, 0.40f, 0.18f});
    const vec2 along = glm::normalize(top - grip);
    // The circle's centre lies 0.5 back along the handle, equal to its radius, so the arc passes
    // through the handle's top. The band is 0.1 thick, and the next line cuts it to within 0.40 of
    // that top.
    const float arc = std::fabs(Circle(p, top - along * 0.5f, 0.5f)) - 0.05f;
    const float head = std::max(arc, glm::distance(p, top) - 0.40f);
    Shape(ink, head, {0.70f, 0.72f, 0.76f});
    // Lightens the outer half of the head, beyond radius 0.5 and inset by 0.025 from its edge.
    Over(ink, vec3(0.92f, 0.93f, 0.96f), Fill(std::max(head + 0.025f, -Circle(p, top - along * 0.5f, 0.5f))) * 0.7f);
    return ink;
}

Ink Jackhammer(vec2 p) {
    Ink ink;
    // A T handle, a yellow motor body and a steel chisel.
    Shape(ink, Box(p, {0.5f, 0.86f}, {0.30f, 0.05f}), {0.20f, 0.20f, 0.22f});
    Shape(ink, Box(p, {0.5f, 0.78f}, {0.05f, 0.08f}), {0.20f, 0.20f, 0.22f});
    // Subtracting 0.03 grows the body on every side and rounds its corners.
    Shape(ink, Box(p, {0.5f, 0.52f}, {0.18f, 0.20f}) - 0.03f, {0.98f, 0.78f, 0.10f});
    Over(ink, vec3(0.25f, 0.22f, 0.18f), Fill(Box(p, {0.5f, 0.52f}, {0.12f, 0.015f})));
    Shape(ink, Box(p, {0.5f, 0.22f}, {0.05f, 0.12f}), {0.72f, 0.74f, 0.78f});
    Shape(ink, Segment(p, {0.5f, 0.10f}, {0.5f, 0.05f}, 0.02f), {0.72f, 0.74f, 0.78f});
    return ink;
}

Ink WoodBox(vec2 p) {
    Ink ink;
    // Full coverage first, so the box is opaque right to its borders.
    Over(ink, vec3(0.60f, 0.38f, 0.17f), 1.0f);
    // Planks with dark seams and grain, a frame and a cross brace.
    const float plank = std::fmod(p.x * 4.0f, 1.0f);
    Over(ink, vec3(0.40f, 0.24f, 0.10f), Fill(std::fabs(plank - 0.5f) * 0.25f - 0.115f));
    Over(ink, vec3(0.70f, 0.47f, 0.24f), (0.5f + 0.5f * std::sin(p.y * 60.0f + plank * 9.0f)) * 0.25f);
    const float frame = -Box(p, vec2(0.5f), vec2(0.38f));
    Over(ink, vec3(0.48f, 0.29f, 0.12f), Fill(-frame));
    const float brace = std::min(Segment(p, {0.12f, 0.12f}, {0.88f, 0.88f}, 0.06f), 1.0f);
    Over(ink, vec3(0.52f, 0.32f, 0.14f), Fill(brace));
    Over(ink, vec3(0.25f, 0.14f, 0.05f), Fill(std::fabs(Box(p, vec2(0.5f), vec2(0.47f))) - 0.02f));
    return ink;
}

Ink MetalBox(vec2 p) {
    Ink ink;
    // Brushed steel with a bevel, light from the upper left, and rivets.
    const float shade = 0.55f + 0.15f * (p.y - p.x) + 0.03f * std::sin(p.y * 140.0f);
    Over(ink, vec3(shade * 0.92f, shade * 0.96f, shade * 1.05f), 1.0f);
    // How far the point lies in from the border, so the two layers below cover a rim 0.06 wide.
    // The diagonal splits it into a lit upper left and a dark lower right.
    const float edge = -Box(p, vec2(0.5f), vec2(0.5f));
    Over(ink, vec3(0.85f, 0.88f, 0.92f), Fill(edge - 0.06f) * (p.y > p.x ? 0.6f : 0.0f));
    Over(ink, vec3(0.30f, 0.32f, 0.36f), Fill(edge - 0.06f) * (p.y > p.x ? 0.0f : 0.6f));
    for (const vec2 r : {vec2(0.16f), vec2(0.84f, 0.16f), vec2(0.16f, 0.84f), vec2(0.84f)}) {
        Over(ink, vec3(0.25f, 0.27f, 0.30f), Fill(Circle(p, r, 0.055f)));
        // The shine is shifted up and left from the rivet's centre, to match the light on the
        // bevel.
        Over(ink, vec3(0.90f, 0.92f, 0.95f), Fill(Circle(p, r + vec2(-0.015f, 0.015f), 0.025f)));
    }
    Over(ink, vec3(0.20f, 0.22f, 0.25f), Fill(std::fabs(Box(p, vec2(0.5f), vec2(0.47f))) - 0.02f));
    return ink;
}

Ink Ladder(vec2 p) {
    Ink ink;
    // Two rails and five rungs; the cave shows between them.
    const float rails = std::min(std::fabs(p.x - 0.12f), std::fabs(p.x - 0.88f)) - 0.07f;
    // The remainder repeats one rung five times, and the factor 0.2 turns the cell's units back
    // into picture units. Rungs sit at y = 0.1, 0.3 and so on up to 0.9, each 0.07 thick, and end
    // within the rails.
    const float rung =
        std::max(std::fabs(std::fmod(p.y * 5.0f, 1.0f) - 0.5f) * 0.2f - 0.035f, std::fabs(p.x - 0.5f) - 0.38f);
    const float d = std::min(rails, rung);
    Shape(ink, d, {0.66f, 0.45f, 0.22f}, 0.02f);
    Over(ink, vec3(0.80f, 0.60f, 0.34f), Fill(std::max(d + 0.02f, -(p.x - 0.1f))) * 0.5f);
    return ink;
}

Ink Bomb(vec2 p) {
    Ink ink;
    // A black ball with a shine and the cap the fuse leaves from.
    Shape(ink, Box(p, {0.5f, 0.86f}, {0.09f, 0.07f}), {0.45f, 0.42f, 0.40f});
    // Painted after the cap, so the ball hides the cap's lower edge.
    Shape(ink, Circle(p, {0.5f, 0.45f}, 0.38f), {0.10f, 0.10f, 0.12f});
    Over(ink, vec3(0.55f, 0.55f, 0.60f), Fill(Circle(p, {0.38f, 0.58f}, 0.08f)) * 0.8f);
    Over(ink, vec3(0.85f, 0.12f, 0.10f), Fill(Box(p, {0.5f, 0.40f}, {0.26f, 0.05f})));
    return ink;
}

Ink ExitDoor(vec2 p) {
    Ink ink;
    // A lit doorway: warm light inside a timber frame under a lamp.
    const float opening = Box(p, {0.5f, 0.45f}, {0.30f, 0.42f});
    // Brightest at (0.5, 0.35) and gone at a distance of 0.625.
    const float glow = std::clamp(1.0f - glm::distance(p, vec2(0.5f, 0.35f)) * 1.6f, 0.0f, 1.0f);
    Over(ink, vec3(1.0f, 0.78f, 0.35f) + vec3(0.0f, 0.2f, 0.45f) * glow, Fill(opening));
    // The nested absolute values mirror one post to x = 0.14 and x = 0.86. It has no lower limit,
    // so both posts reach the picture's bottom edge.
    const float posts = std::max(std::fabs(std::fabs(p.x - 0.5f) - 0.36f) - 0.07f, p.y - 0.90f);
    const float lintel = Box(p, {0.5f, 0.90f}, {0.46f, 0.06f});
    // Painted after the light, so the timber covers the edges of the opening.
    Shape(ink, std::min(posts, lintel), {0.55f, 0.34f, 0.15f});
    Over(ink, vec3(1.0f, 0.95f, 0.6f), Fill(Circle(p, {0.5f, 0.965f}, 0.03f)));
    return ink;
}

std::shared_ptr<engine::Texture> Paint(const char* name, Ink (*picture)(vec2)) {
    // Painted when first drawn: headless runs never paint them.
    auto texture = engine::Texture::PaintedByPixel(PropArt::size, PropArt::size, name, [picture](int x, int y) {
        // The half pixel samples each pixel at its centre.
        const vec2 p((static_cast<float>(x) + 0.5f) / PropArt::size, (static_cast<float>(y) + 0.5f) / PropArt::size);
        const Ink ink = picture(p);
        return vec4(ink.rgb, ink.alpha);
    });
    // Keeps filtering at one border from picking up colour of the opposite one.
    texture->repeat = false;
    return texture;
}

} // namespace

std::shared_ptr<engine::Texture> PropArt::Picture(PropPicture picture) {
    using P = PropPicture;
    // Built once, on the first call. The order must follow PropPicture, whose value is the index;
    // the first slot stands for None.
    static const std::array<std::shared_ptr<engine::Texture>, 10> pictures = {
        nullptr,
        Paint("Coin", Coin),
        Paint("Diamond", Diamond),
        Paint("Pickaxe", Pickaxe),
        Paint("Jackhammer", Jackhammer),
        Paint("WoodBox", WoodBox),
        Paint("MetalBox", MetalBox),
        Paint("Ladder", Ladder),
        Paint("Bomb", Bomb),
        Paint("ExitDoor", ExitDoor),
    };
    const auto i = static_cast<std::size_t>(picture);
    return picture == P::None || i >= pictures.size() ? nullptr : pictures[i];
}

namespace {

// Two crossed unit quads, each with both windings, so one always faces the camera.
std::shared_ptr<engine::Mesh> CardMesh() {
    auto mesh = std::make_shared<engine::Mesh>("Card");
    std::vector<glm::vec3> v;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> t;
    for (int plane = 0; plane < 2; ++plane) {
        // Index of this plane's first corner: 0 for the first plane and 4 for the second.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (const glm::vec2 c : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
            // Moves the corners from 0..1 to -0.5..0.5, so the card is centred on its object and
            // scales about its middle.
            const float a = c.x - 0.5f;
            v.push_back(plane == 0 ? glm::vec3(a, c.y - 0.5f, 0.0f) : glm::vec3(0.0f, c.y - 0.5f, a));
            uv.push_back(c);
        }
        // The same two triangles twice, the second time in reverse order for the back.
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1, base, base + 3,
                           base + 2});
    }
    mesh->SetVertices(v);
    mesh->SetUV(uv);
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

engine::GameObject* PropArt::AddCard(engine::GameObject& parent, PropPicture picture, float size) {
    // All cards share this mesh, so changing it would change each of them; size goes into the
    // object's scale instead.
    static const std::shared_ptr<engine::Mesh> card = CardMesh();
    engine::GameObject* object = parent.scene().CreateObject("Card", &parent);
    object->transform().setLocalScale({size, size, size});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = card;
    Dress(renderer->material(), picture);
    return object;
}

// Unlit, because the pictures already contain their own shading. The transparent queue draws them
// after opaque things, which blending over the cave needs. For None the texture becomes null.
void PropArt::Dress(engine::Material& material, PropPicture picture) {
    material.mainTexture = Picture(picture);
    material.blend = platform::BlendMode::Alpha;
    material.renderQueue = engine::Material::kTransparentQueue;
    material.lit = false;
}
