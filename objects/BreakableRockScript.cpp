/*
 * Turns a tool's hit or a close blast into a single break. Both routes go through BreakRock, which
 * asks the host first and then calls the virtual BreakNow; that leaves the work to Burst, which
 * switches the block off and spawns its debris. The object's active flag marks a block as broken,
 * so Burst tests it before anything else. Start fixes the block's depth and dresses its model in
 * the host's rock look, with the cracks laid on a separate part.
 */
#include "objects/BreakableRockScript.h"

#include <any>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"
#include "objects/BreakableLooks.h"
#include "objects/ObstacleHost.h"
#include "objects/debris/SplitterScript.h"

namespace {

constexpr float kBlockDepth = 7.0f;
constexpr float kDarker = 0.85f;
// How hard a tool's or a blast's direction pushes a rock's debris.
constexpr float kRockPush = 5.0f;

} // namespace

void BreakableRockScript::Awake() {
    ObstacleScript::Awake();
    // The miners' tools send the direction of the hit.
    Answer("BreakRock", [this](const std::any& arg) {
        // The pointer form of any_cast gives null instead of throwing when the message carries no
        // vec2; the rock then still breaks, with no direction.
        const auto* direction = std::any_cast<glm::vec2>(&arg);
        const glm::vec3 p = transform().position();
        BreakRock({p.x, p.y}, direction ? *direction : glm::vec2(0.0f));
    });
}

void BreakableRockScript::Start() {
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, p.y, kBlockDepth});
    TakeRockLook();
    engine::GameObject* model = gameObject().Find("Model");
    if (model) model->transform().setLocalScale(blockScale);
    // Neighbouring blocks show different faces of the texture.
    const float c = p.x / 5.0f - 1.5f;
    const float r = 1.5f - p.y / 5.0f;
    // A block at (17.5, 2.5) has c = 2 and r = 1, so it turns by 90 degrees and its texture shifts
    // by (0.5, 0.25). Rounding keeps the turn a multiple of 90 when a position is slightly off the
    // grid.
    if (model) model->transform().setLocalEulerAngles({0.0f, 0.0f, (std::nearbyint(c) - std::nearbyint(r)) * 90.0f});
    if (thisRenderer) thisRenderer->material().SetTextureOffset("_MainTex", {c * 0.25f, r * 0.25f});
    DrawCracks(BreakableLooks::Cracks(), {blockScale.x, blockScale.y});
}

void BreakableRockScript::DrawCracks(std::shared_ptr<engine::Texture> cracks, glm::vec2 size) {
    engine::GameObject* part = gameObject().Find("Cracks");
    if (!part) return;
    if (auto* renderer = part->GetComponent<engine::Renderer>()) {
        auto look = engine::Material::Transparent("Cracks");
        look->mainTexture = std::move(cracks);
        renderer->setSharedMaterial(look);
    }
    part->transform().setLocalScale({size.x, size.y, 1.0f});
}

void BreakableRockScript::TakeRockLook() {
    if (!thisRenderer) {
        engine::GameObject* model = gameObject().Find("Model");
        thisRenderer = (model ? *model : gameObject()).GetComponent<engine::Renderer>();
    }
    // Without a host there is no rock look to take, so the model keeps the material it came with.
    if (!thisRenderer || !ObstacleHost::current) return;
    const SurfaceLook rock = ObstacleHost::current->rockLook();
    engine::Material& look = thisRenderer->material();
    // Unlit, like the cave's own rock faces, so the block reads as rock and not as a hole.
    look.lit = false;
    if (rock.texture) look.SetTexture("_MainTex", rock.texture);
    look.SetColor("_Color", rock.color * kDarker);
    if (rock.bump) look.SetTexture("_BumpMap", rock.bump);
}

void BreakableRockScript::BreakRock(glm::vec2 pos, glm::vec2 force) {
    const float angle = GJMath::GetAngle(force.x, force.y);
    // Without a runtime nothing records the break, and it always happens.
    if (ObstacleHost::current && !ObstacleHost::current->TriggerBreakRock(*this, pos, angle)) return;
    const float length = glm::length(force);
    // Only the direction is passed on: a force of (30, 40) becomes (0.6, 0.8), which BreakNow
    // scales to a push of (3, 4). A zero force stays zero instead of being divided by its length.
    const glm::vec2 unit = length > 0.0f ? force / length : glm::vec2(0.0f);
    BreakNow({pos.x, pos.y, 0.0f}, {unit.x, unit.y, 0.0f});
}

void BreakableRockScript::BombDidExplode(BombScript& bomb) {
    Logger::Log("BombDidExplode()" + gameObject().name);
    const BlastWave wave = BlastWave::Between(bomb, transform().position());
    const glm::vec3 from = bomb.transform().position();
    if (wave.InHole()) BreakRock({from.x, from.y}, wave.Impulse());
}

SplitterScript* BreakableRockScript::Burst(glm::vec3 from, glm::vec2 force, glm::vec3 rockScale, float size) {
    // A replayed break of a block that a replayed blast already broke.
    if (!gameObject().activeSelf()) return nullptr;
    Logger::Log("BreakNow()" + gameObject().name);
    // The block goes before the debris is made, so it counts as broken even when no debris can be
    // created.
    gameObject().SetActive(false);
    const glm::vec3 at = transform().position();
    engine::GameObject* debris = scene().engine().prefabs().Instantiate("RockSplitter", at);
    if (!debris) return nullptr;
    if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*debris);
    auto* burst = debris->GetComponent<SplitterScript>();
    if (burst) burst->InitRock(at, from, force, rockScale, size);
    return burst;
}

void BreakableRockScript::BreakNow(glm::vec3 position, glm::vec3 euler) {
    // Here euler holds a direction, not angles. Burst gives null for a block that is already
    // broken or debris without a SplitterScript, and nothing more happens then.
    if (SplitterScript* burst = Burst(position, glm::vec2(euler.x, euler.y) * kRockPush, blockScale, 1.0f))
        burst->BreakRock();
}
