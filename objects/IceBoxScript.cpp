/*
 * Breaks or melts a block of ice. Hits and blasts are compared with a threshold and lead to
 * Shatter, while each stay callback against a burning part leads to Melt. Both ways end in Hide,
 * which moves the object to the hidden layer; gone() reads that layer back, so it is the one
 * record that the ice is no more. Melting works from the scale and area stored in Start, which
 * therefore has to run first.
 */
#include "objects/IceBoxScript.h"

#include <algorithm>
#include <any>
#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"
#include "core/GJMath.h"
#include "core/LevelLayers.h"
#include "core/PhysicsConstant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"
#include "objects/BreakableLooks.h"
#include "objects/ObstacleHost.h"
#include "objects/ObstacleScript.h"
#include "objects/debris/SplitterScript.h"
#include "objects/fire/FlamablePartScript.h"
#include "objects/fire/FlamableScript.h"

namespace {

constexpr float kBlastToShatter = 16.0f;
constexpr float kDefaultThreshold = 20.0f;
constexpr float kMeltSeconds = 1.0f;
constexpr float kMeltPerStep = 1.0f;
constexpr float kMeltedAway = 0.1f;
constexpr float kCell = 5.0f;

// A hit from something with one of these tags does not shatter the ice, whatever its speed.
constexpr std::array<std::string_view, 4> kIgnored{"splitter", "water", "balloon", "miner"};
// A lower number breaks the ice more easily: a hit at speed 15 shatters it against stone but not
// against wood or soil.
constexpr std::array<std::pair<std::string_view, float>, 6> kThresholds{{
    {"soil", 50.0f},
    {"wood", 20.0f},
    {"stone", 10.0f},
    {"bumper", 10.0f},
    {"arc", 10.0f},
    {"wall", 10.0f},
}};

} // namespace

float IceBoxScript::ImpactThreshold(std::string_view tag) {
    for (const auto& [name, threshold] : kThresholds)
        if (name == tag) return threshold;
    return kDefaultThreshold;
}

void IceBoxScript::Awake() {
    Answer("BombDidExplode", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for another argument type instead of throwing,
        // and the second test turns away a null bomb.
        if (auto* bomb = std::any_cast<BombScript*>(&arg); bomb && *bomb) BombDidExplode(**bomb);
    });
}

void IceBoxScript::Start() {
    if (!rigidBody) rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!obstacleScript) obstacleScript = gameObject().GetComponent<ObstacleScript>();
    // The full scale is kept because each melting step is a fraction of it, not of the already
    // shrunken ice.
    scale = transform().localScale();
    startSize = scale.x * scale.y;
    size = startSize;
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>(); renderer && !renderer->material().mainTexture) {
        // Our ice repeats once per soil cell.
        renderer->material().mainTexture = BreakableLooks::Ice();
        // Ice of 10 by 5 shows the texture twice across and once up.
        renderer->material().mainTextureScale = {scale.x / kCell, scale.y / kCell};
    }
}

bool IceBoxScript::gone() const { return gameObject().layer == LevelLayers::Get(PhysicsConstant::HiddenLayer); }

void IceBoxScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const std::string& tag = collision.tag();
    for (std::string_view ignored : kIgnored)
        if (tag == ignored) return;
    // The speed has to exceed the threshold: exactly 10 against stone leaves the ice whole.
    if (glm::length(collision.relativeVelocity) <= ImpactThreshold(tag) || !collision.collider) return;
    Shatter(collision.collider->transform().position(), collision.relativeVelocity);
}

void IceBoxScript::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!collision.collider || gone()) return;
    const auto* piece = collision.collider->gameObject().GetComponent<FlamablePartScript>();
    const FlamableScript* fire = piece ? piece->flamableScript.get() : nullptr;
    if (fire && fire->burning()) Melt();
}

void IceBoxScript::BombDidExplode(BombScript& bomb) {
    const glm::vec2 force = BlastWave::Between(bomb, transform().position()).Impulse();
    // The push is given even when the blast is too weak to shatter the ice.
    if (rigidBody) rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
    if (glm::length(force) > kBlastToShatter) Shatter(bomb.transform().position(), force);
}

void IceBoxScript::Hide() {
    // The layer takes it out of every contact; the scene draws all layers.
    gameObject().layer = LevelLayers::Get(PhysicsConstant::HiddenLayer);
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->setEnabled(false);
    if (rigidBody) rigidBody->setSimulated(false);
}

void IceBoxScript::Shatter(glm::vec3 pos, glm::vec2 force, bool isSolutionPlayback) {
    // Ice already gone leaves no second burst.
    if (gone()) return;
    ObstacleHost* host = ObstacleHost::current;
    if (host && host->isPlayingSolution() && !isSolutionPlayback) return;
    // The host hears of the break before anything changes and can refuse it, which leaves the ice
    // whole.
    if (host && obstacleScript &&
        !host->TriggerBreakRock(*obstacleScript, {pos.x, pos.y}, GJMath::GetAngle(force.x, force.y)))
        return;
    // Hidden, not destroyed, so that its transform can still be read to shape the debris below.
    Hide();
    engine::GameObject* debris = scene().engine().prefabs().Instantiate("IceSplitter", transform().position());
    if (!debris) return;
    if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*debris);
    if (auto* burst = debris->GetComponent<SplitterScript>()) burst->InitIce(transform(), pos, force);
}

void IceBoxScript::Melt() {
    // Stopping the earlier run by name keeps two runs from setting the scale against each other;
    // the new one starts from the scale reached so far.
    StopCoroutine("Melt_CR");
    StartCoroutine(Melt_CR(), "Melt_CR");
}

engine::Routine IceBoxScript::Melt_CR() {
    // Each run takes one unit off the area. Ice of 4 by 3 starts at 12; the first run leaves 11,
    // so it shrinks towards 11/12 of its scale, about 3.67 by 2.75. The twelfth brings it to 0,
    // below kMeltedAway, and it is hidden.
    size -= kMeltPerStep;
    if (size < kMeltedAway && !gone()) Hide();
    const glm::vec3 from = transform().localScale();
    const float left = std::max(size, 0.0f) / startSize;
    const glm::vec3 to{scale.x * left, scale.y * left, scale.z};
    float elapsed = 0.0f;
    while (elapsed < kMeltSeconds) {
        co_await engine::NextFrame{};
        // Capping the time makes the last frame land exactly on the target scale, however long
        // that frame was.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), kMeltSeconds);
        transform().setLocalScale(GJLerp::EaseOutCubic(from, to, elapsed, kMeltSeconds));
    }
}
