/*
 * Builds the blood objects in code, with their picture and mesh. Register gives the registry one
 * builder per name; the two splat builders differ only in the drip child, while the splatter gets
 * a particle system and a blot. Flat gives each renderer the same square and painted picture, and
 * the builders hand the parts to SplatScript or SplatterScript, which drive them later.
 */
#include "miners/blood/BloodTemplates.h"

#include <cmath>
#include <vector>

#include "core/PhysicsLayer.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "miners/blood/SplatScript.h"
#include "miners/blood/SplatterScript.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

// Drops around the splat, in the picture's units (centre 0.5, 0.5).
struct Drop {
    float x, y, r;
};
// A drop has to stay within 0 to 1 or the square's edge cuts it off; the lowest one reaches down
// to 0.12 - 0.045 = 0.075.
constexpr Drop kDrops[] = {
    {0.86f, 0.55f, 0.05f}, {0.2f, 0.83f, 0.04f}, {0.14f, 0.3f, 0.035f}, {0.62f, 0.12f, 0.045f}, {0.8f, 0.85f, 0.03f}};

// Answers 1 inside the blot or a drop and 0 outside, with no soft edge; SplatPicture smooths it.
// The waves add up to at most 0.1, so the rim's radius stays between 0.2 and 0.4.
float Coverage(float u, float v) {
    const float dx = u - 0.5f;
    const float dy = v - 0.5f;
    // The angle is multiplied by whole numbers only, so the rim closes without a step where atan2
    // jumps from pi to -pi.
    const float a = std::atan2(dy, dx);
    // A rim that bulges and dents a few times round.
    const float rim =
        0.3f + 0.05f * std::sin(5.0f * a) + 0.03f * std::sin(9.0f * a + 1.3f) + 0.02f * std::sin(14.0f * a + 0.4f);
    float inside = std::sqrt(dx * dx + dy * dy) < rim ? 1.0f : 0.0f;
    for (const Drop& d : kDrops)
        if (std::hypot(u - d.x, v - d.y) < d.r) inside = 1.0f;
    return inside;
}

void Dress(engine::Renderer& renderer, std::shared_ptr<engine::Texture> picture) {
    engine::Material& m = renderer.material();
    m.mainTexture = std::move(picture);
    // Blending lets the picture's alpha cut out the shape, and the transparent queue draws it
    // after the opaque surfaces behind it.
    m.blend = platform::BlendMode::Alpha;
    m.renderQueue = engine::Material::kTransparentQueue;
    m.lit = false;
}

engine::MeshRenderer* Flat(engine::GameObject& o) {
    // Built on first use and then shared by all blood renderers, so a change to either would show
    // on every splat.
    static const std::shared_ptr<engine::Mesh> mesh = BloodTemplates::FlatMesh();
    static const std::shared_ptr<engine::Texture> picture = BloodTemplates::SplatPicture();
    auto* r = o.AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    Dress(*r, picture);
    return r;
}

void Splat(engine::GameObject& root, bool drips) {
    auto* splat = root.AddComponent<SplatScript>();
    splat->renderer1 = Flat(root);
    if (!drips) return;
    // The drip: a drop at the splat's foot that runs down the wall.
    engine::GameObject* drip = root.scene().CreateObject("Drip", &root);
    // Relative to the splat: on a splat scaled to 2 the drip is 0.36 wide.
    drip->transform().setLocalScale(glm::vec3(0.18f));
    splat->trn = drip;
    splat->renderer2 = Flat(*drip);
}

void Splatter(engine::GameObject& root) {
    auto* splatter = root.AddComponent<SplatterScript>();
    engine::GameObject* drops = root.scene().CreateObject("Drops", &root);
    auto* ps = drops->AddComponent<engine::ParticleSystem>();
    // With no emission rate and the system stopped below, no drops appear until something sets
    // them off.
    ps->emissionRate = 0.0f;
    ps->startLifetime = 1.2f;
    ps->startSpeed = 9.0f;
    ps->spreadAngle = 360.0f;
    ps->gravity = {0.0f, -30.0f, 0.0f};
    ps->startSize = 0.35f;
    ps->endSize = 0.2f;
    ps->Stop();
    splatter->ps = ps;
    engine::GameObject* blot = root.scene().CreateObject("Blot", &root);
    // Faces the camera: its up axis points out of the wall.
    blot->transform().setLocalRotation(glm::angleAxis(-kTwoPi / 4.0f, glm::vec3(1.0f, 0.0f, 0.0f)));
    splatter->splatterRenderer = Flat(*blot);
    splatter->landMask =
        PhysicsLayer::kTerrain | PhysicsLayer::Bit(PhysicsLayer::Obstacle) | PhysicsLayer::Bit(PhysicsLayer::Hinge);
}

} // namespace

std::shared_ptr<engine::Texture> BloodTemplates::SplatPicture() {
    return engine::Texture::Painted(128, 128, "BloodSplat", [](float u, float v) {
        // Four samples a pixel keep the rim smooth at any size.
        constexpr float h = 0.25f / 128.0f;
        // The samples sit a quarter pixel off the given point, so alpha moves in steps of 0.25:
        // three samples inside give 0.75.
        const float c =
            0.25f * (Coverage(u - h, v - h) + Coverage(u + h, v - h) + Coverage(u - h, v + h) + Coverage(u + h, v + h));
        // Runs from 1.0 at the centre to 0.9 at a distance of 0.5. Equal channels leave the hue to
        // the tint.
        const float shade = 0.8f + 0.2f * (1.0f - std::hypot(u - 0.5f, v - 0.5f));
        return glm::vec4(shade, shade, shade, c);
    });
}

std::shared_ptr<engine::Mesh> BloodTemplates::FlatMesh() {
    auto mesh = std::make_shared<engine::Mesh>("BloodFlat");
    const std::vector<glm::vec3> v = {
        {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
    mesh->SetVertices(v);
    mesh->SetUV({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    // The last two triangles repeat the first two with the winding reversed, so culling hides
    // neither side.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void BloodTemplates::Register(engine::PrefabRegistry& prefabs) {
    prefabs.Register("BloodSplat", [](engine::GameObject& root) { Splat(root, true); });
    prefabs.Register("BloodSplit", [](engine::GameObject& root) { Splat(root, false); });
    prefabs.Register("BloodSplatter", [](engine::GameObject& root) { Splatter(root); });
}
