/*
 * Gives a soil cell its two meshes and their renderers, the face on the cell's own object and the
 * side wall on a child, and changes the velocity of debris that touches the cell. Awake sets this
 * up and ends by letting the subclass build a first shape. The meshes are shared with the
 * renderers, so subclasses rebuild them in place; once CleanUp has released them, the subclasses'
 * null checks skip the mesh builds.
 */
#include "core/terrain/TerrainCell.h"

#include "core/terrain/DebrisBounce.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Stands in when a cell was given no look, so look() can return a reference either way.
const TerrainLook kPlainLook;

void ApplyLook(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Texture>& texture,
               const std::shared_ptr<engine::Texture>& bump, glm::vec4 color) {
    if (!renderer) return;
    engine::Material& material = renderer->material();
    material.SetTexture("_MainTex", texture);
    // Without a bump map the material keeps the one it had.
    if (bump) material.SetTexture("_BumpMap", bump);
    material.SetColor("_Color", color);
}

} // namespace

void TerrainCell::Awake() {
    mesh = std::make_shared<engine::Mesh>("Mesh");
    bevelMesh = std::make_shared<engine::Mesh>("Bevel");
    faceRenderer_ = gameObject().AddComponent<engine::MeshRenderer>();
    faceRenderer_->mesh = mesh;
    faceRenderer_->staticLayer = true;
    bevelObject = scene().CreateObject("Bevel", &gameObject());
    // Copied once, so the cell's object must have its layer before this runs.
    bevelObject->layer = gameObject().layer;
    bevelRenderer_ = bevelObject->AddComponent<engine::MeshRenderer>();
    bevelRenderer_->mesh = bevelMesh;
    bevelRenderer_->staticLayer = true;
    // Last, because the subclass fills both meshes and sets both looks, and those steps skip
    // whatever is still null.
    BuildAtCreation();
}

const TerrainLook& TerrainCell::look() const { return look_ ? *look_ : kPlainLook; }

void TerrainCell::SetFaceLook(const std::shared_ptr<engine::Texture>& texture,
                              const std::shared_ptr<engine::Texture>& bump, glm::vec4 color) {
    ApplyLook(faceRenderer_, texture, bump, color);
}

void TerrainCell::SetBevelLook(const std::shared_ptr<engine::Texture>& texture,
                               const std::shared_ptr<engine::Texture>& bump, glm::vec4 color, int renderQueue,
                               glm::vec2 textureScale, bool normalMap) {
    // The child can be destroyed apart from this cell, so its renderer is touched only while the
    // child lives.
    if (!bevelRenderer_ || !bevelObject || !bevelObject->alive()) return;
    ApplyLook(bevelRenderer_, texture, bump, color);
    engine::Material& material = bevelRenderer_->material();
    material.renderQueue = renderQueue;
    material.SetTextureScale("_MainTex", textureScale);
    if (normalMap) material.EnableKeyword("_NORMALMAP");
}

void TerrainCell::CleanUp() {
    // Emptied before release, since another holder may still share them. The pointers end up null,
    // so a second call finds nothing left to free.
    if (mesh) mesh->Clear();
    if (bevelMesh) bevelMesh->Clear();
    if (faceRenderer_) faceRenderer_->mesh.reset();
    mesh.reset();
    bevelMesh.reset();
    if (bevelObject && bevelObject->alive()) scene().Destroy(bevelObject);
    bevelObject = nullptr;
    bevelRenderer_ = nullptr;
}

// The middle of the face's bounding box, as of the last build; (0, 0) once the mesh is released.
glm::vec2 TerrainCell::Centre() const {
    if (!mesh) return {0.0f, 0.0f};
    glm::vec3 c = mesh->bounds().center();
    return {c.x, c.y};
}

// Enter and stay share these guards and differ in the rule. The other collider must be tagged
// splitter and have a body, and this cell needs a collider of its own; otherwise the velocity is
// left alone.
template <class Rule>
void TerrainCell::Deflect(engine::Collider2D& other, Rule rule) {
    if (other.gameObject().tag != "splitter" || !gameObject().GetComponent<engine::Collider2D>()) return;
    engine::Rigidbody2D* body = other.attachedRigidbody();
    if (!body) return;
    glm::vec3 at = other.transform().position();
    // Towards the cell's own centre: every cell stands at the world origin.
    body->setVelocity(rule(body->velocity(), glm::vec2(at.x, at.y), Centre()));
}

void TerrainCell::OnTriggerEnter2D(engine::Collider2D& other) { Deflect(other, DebrisBounce::OnEnter); }

void TerrainCell::OnTriggerStay2D(engine::Collider2D& other) { Deflect(other, DebrisBounce::OnStay); }
