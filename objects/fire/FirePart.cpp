/*
 * Keeps a set of flames on one burning piece. Init must come first: it stores the piece and its
 * colour, collects the emitters and sizes them to the mesh; after that each frame copies the
 * piece's position and rotation. onFire turns true only if the mesh has triangles, and without it
 * Play, Pause and Resume do nothing.
 */
#include "objects/fire/FirePart.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "objects/fire/FireLooks.h"

namespace {

// In front of the piece's face, so its flames show over it.
constexpr float kInFront = 1.0f;

} // namespace

void FirePart::Init(engine::GameObject& piece) {
    flamable = &piece;
    auto* renderer = piece.GetComponent<engine::Renderer>();
    theRenderer = renderer;
    // Read before the burn darkens the material: FireParty blends from this colour and returns to
    // it on healing.
    if (renderer) color = renderer->material().color;
    ps = gameObject().GetComponentsInChildren<engine::ParticleSystem>();
    if (ps.empty()) ps.push_back(gameObject().AddComponent<engine::ParticleSystem>());
    const auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer);
    const bool hasTriangles = mesh && mesh->mesh && !mesh->mesh->triangles().empty();
    Follow();
    transform().setLocalScale(glm::vec3(1.0f));
    if (!hasTriangles) return;
    // The mesh's size in the world: bounds of 1 by 2 under a scale of 3 burn over 3 by 6.
    const glm::vec3 size = mesh->mesh->bounds().size() * piece.transform().lossyScale();
    for (engine::ParticleSystem* emitter : ps) {
        FireLooks::Flames(*emitter, {size.x, size.y});
        emitter->Play();
    }
    onFire = true;
}

void FirePart::Play() {
    if (!onFire) return;
    for (engine::ParticleSystem* emitter : ps) emitter->Play();
}

void FirePart::Stop() {
    for (engine::ParticleSystem* emitter : ps) emitter->Stop();
}

void FirePart::Pause() {
    if (!onFire) return;
    for (engine::ParticleSystem* emitter : ps) emitter->Pause();
}

void FirePart::Resume() {
    if (!onFire) return;
    for (engine::ParticleSystem* emitter : ps) emitter->Resume();
}

void FirePart::Follow() {
    engine::GameObject* piece = flamable.get();
    if (!piece) return;
    const glm::vec3 at = piece->transform().position();
    transform().setPosition({at.x, at.y, at.z - kInFront});
    transform().setRotation(piece->transform().rotation());
}

void FirePart::Update() {
    if (!flamable) {
        scene().Destroy(&gameObject());
        return;
    }
    Follow();
}
