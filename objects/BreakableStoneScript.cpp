#include "objects/BreakableStoneScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"
#include "objects/BreakableLooks.h"
#include "objects/CoinScript.h"
#include "objects/ObstacleHost.h"
#include "objects/sound/FloorMaterial.h"

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kNoHit = 1.0f;
constexpr float kBreakingSpeed = 10.0f;
// The share of the speed that counts never drops below this, however flat the hit.
constexpr float kMinHeadOn = 0.25f;
// A stone's debris is pushed half as hard as a rock's, and its chips are half the size.
constexpr float kStonePush = 0.5f;
constexpr float kStoneChips = 0.5f;

glm::vec2 Unit(glm::vec2 v) {
    const float len = glm::length(v);
    return len <= kTiny ? glm::vec2(0.0f) : v / len;
}

} // namespace

void BreakableStoneScript::Start() {
    TakeRockLook();
    // The part is a child of the stone's own scaled body: one unit is the whole face.
    DrawCracks(BreakableLooks::StoneCracks(), {1.0f, 1.0f});
}

bool BreakableStoneScript::Breaks(glm::vec2 relativeVelocity, glm::vec2 normal) {
    const float headOn = std::max(std::fabs(glm::dot(Unit(relativeVelocity), normal)), kMinHeadOn);
    return glm::length(relativeVelocity) > kBreakingSpeed / headOn;
}

void BreakableStoneScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!bounceAudioSource || collision.contactCount == 0) return;
    if (glm::length(collision.relativeVelocity) < kNoHit) return;
    const MaterialType material = FloorMaterial(collision.tag()).materialType;
    if (material == MaterialType::other) return;
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    glm::vec2 v = soundVelocity;
    if (auto* other = collision.gameObject().GetComponent<ObstacleScript>()) v = other->soundVelocity - soundVelocity;
    const float speed = glm::length(v) * std::fabs(glm::dot(contact.normal, Unit(v)));
    if (speed > 0.01f) {
        bounceSoundFrame = SoundFrame(material, speed);
        BounceSound(material, speed);
    }
    if (!Breaks(collision.relativeVelocity, contact.normal)) return;
    const float angle = GJMath::GetAngle(contact.normal.x, contact.normal.y);
    if (ObstacleHost::current && !ObstacleHost::current->TriggerBreakRock(*this, contact.point, angle)) return;
    BreakNow({contact.point.x, contact.point.y, 0.0f}, {contact.normal.x, contact.normal.y, 0.0f});
}

void BreakableStoneScript::BombDidExplode(BombScript& bomb) {
    // The push stops growing inside R, as for every other prop.
    const BlastWave wave = BlastWave::Between(bomb, transform().position());
    if (wave.InHole()) {
        const glm::vec3 from = bomb.transform().position();
        BreakRock({from.x, from.y}, wave.Impulse());
    } else if (rigidBody) {
        rigidBody->AddForce(wave.Impulse(), engine::ForceMode2D::Impulse);
    }
}

void BreakableStoneScript::BreakNow(glm::vec3 position, glm::vec3 euler) {
    if (!gameObject().activeSelf()) return;
    for (const auto& held : coins)
        if (CoinScript* coin = held.get()) coin->Free();
    coins.clear();
    // A stone breaks without a sound of its own.
    Burst(position, glm::vec2(euler.x, euler.y) * kStonePush, transform().localScale(), kStoneChips);
}
