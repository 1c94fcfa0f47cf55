#include "objects/BumperScript.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/SoundRandom.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ObstacleHost.h"
#include "objects/ObstacleScript.h"

namespace {

constexpr int kSpringTakes = 3;

bool Showing() { return ObstacleHost::current && ObstacleHost::current->isShowingSolution(); }
bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

} // namespace

ObstacleScript* BumperScript::prop() const { return gameObject().GetComponent<ObstacleScript>(); }

void BumperScript::Start() {
    if (!bumper) bumper = gameObject().Find("Plate");
    if (!spring) spring = gameObject().Find("Spring");
    if (!rb && bumper) rb = bumper->GetComponent<engine::Rigidbody2D>();
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    height = minHeight;
    ApplyHeight();
    if (rb) rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    startPos = transform().position();
    if (ObstacleScript* script = prop()) obstacle = script->obstacle;
    isReady = true;
}

void BumperScript::ApplyHeight() {
    if (bumper) bumper->transform().localPosition = {0.0f, height, bumper->transform().localPosition.z};
    if (spring) spring->transform().localScale = {1.0f, height, 1.0f};
}

void BumperScript::Bump(const engine::Collision2D& collision) {
    if (state != BumperState::idle || !collision.rigidbody) return;
    // A replay fires its bumpers from their records.
    if (PlayingBack()) return;
    const glm::vec3 up = transform().up();
    const glm::vec2 at = collision.contactCount > 0 ? collision.GetContact(0).point : collision.rigidbody->position();
    collision.rigidbody->AddForceAtPosition(glm::vec2(up.x, up.y) * kThrow, at, engine::ForceMode2D::Impulse);
    BumpNow();
}

void BumperScript::BumpNow() {
    ObstacleScript* script = prop();
    if (script && ObstacleHost::current && !ObstacleHost::current->TriggerBumper(*script)) return;
    if (PlayerSwitches::soundOn && audioSource) {
        audioSource->clip = "bumper_spring_" + std::to_string(1 + SoundRandom::Range(0, kSpringTakes));
        audioSource->Play();
    }
    state = BumperState::growing;
    elapsedTime = 0.0f;
    duration = kGrowSeconds;
}

void BumperScript::FixedUpdate() {
    transform().setPosition(startPos);
    if (Showing()) return;
    if (state == BumperState::wait) state = BumperState::growing;
    switch (state) {
    case BumperState::growing: height = GJLerp::EaseOutCubic(minHeight, maxHeight, elapsedTime, duration); break;
    case BumperState::bouncing: height = GJLerp::EaseOutBounce(maxHeight, middleHeight, elapsedTime, duration); break;
    case BumperState::shrinking: height = GJLerp::EaseInOutCubic(middleHeight, minHeight, elapsedTime, duration); break;
    default: return;
    }
    ApplyHeight();
    elapsedTime = std::min(elapsedTime + engine::Time::fixedDeltaTime(), duration);
    if (elapsedTime >= duration) NextState();
}

void BumperScript::NextState() {
    elapsedTime = 0.0f;
    duration = kSettleSeconds;
    switch (state) {
    case BumperState::growing: state = BumperState::bouncing; break;
    case BumperState::bouncing: state = BumperState::shrinking; break;
    default:
        state = BumperState::idle;
        height = minHeight;
        ApplyHeight();
        break;
    }
}
