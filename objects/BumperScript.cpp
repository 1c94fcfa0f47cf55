/*
 * Runs a spring plate as a state machine stepped in FixedUpdate: it grows to maxHeight, bounces
 * down to middleHeight, shrinks to minHeight and goes idle. Bump accepts a contact only while
 * idle, stores the body and the contact point, and calls BumpNow, which starts the cycle unless
 * the host refuses. The stored throw is applied in a later fixed step, and from then on the body's
 * speed along the plate's up axis is capped until the plate starts shrinking.
 */
#include "objects/BumperScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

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
constexpr float kClockTolerance = 0.0001f;

bool Showing() { return ObstacleHost::current && ObstacleHost::current->isShowingSolution(); }
bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

} // namespace

glm::vec2 BumperScript::Up() const {
    const glm::vec3 up = transform().up();
    return {up.x, up.y};
}

ObstacleScript* BumperScript::prop() const { return gameObject().GetComponent<ObstacleScript>(); }

void BumperScript::Start() {
    if (!bumper) bumper = gameObject().Find("Plate");
    if (!spring) spring = gameObject().Find("Spring");
    if (!rb && bumper) rb = bumper->GetComponent<engine::Rigidbody2D>();
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    height = minHeight;
    // isReady is still false here, so the plate is put straight at its height through its local
    // position. Once it is set, a plate with a body moves through that body instead.
    ApplyHeight();
    if (rb) rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    startPos = transform().position();
    if (ObstacleScript* script = prop()) obstacle = script->obstacle;
    isReady = true;
}

// The plate glides to its height, so it lifts what lies on it instead of
// jumping through it.
void BumperScript::ApplyHeight() {
    if (spring) spring->transform().setLocalScale({1.0f, height, 1.0f});
    if (!bumper) return;
    const glm::vec3 local{0.0f, height, bumper->transform().localPosition().z};
    if (rb && isReady) {
        const glm::vec3 world = transform().TransformPoint({local.x, local.y, 0.0f});
        rb->MovePosition({world.x, world.y});
    } else {
        bumper->transform().setLocalPosition(local);
    }
}

void BumperScript::Bump(const engine::Collision2D& collision) {
    if (state != BumperState::idle || !collision.rigidbody) return;
    // A replay fires its bumpers from their records.
    if (PlayingBack()) return;
    thrown = engine::Ref<engine::Rigidbody2D>(collision.rigidbody);
    // A collision without contact points falls back to the body's own position, so the throw has a
    // place to act on.
    throwPoint = collision.contactCount > 0 ? collision.GetContact(0).point : collision.rigidbody->position();
    BumpNow();
}

void BumperScript::Throw() {
    engine::Rigidbody2D* body = thrown.get();
    // Cleared before the null check, so a stored body is thrown at most once.
    thrown.reset();
    if (!body) return;
    const glm::vec2 up = Up();
    body->AddForceAtPosition(up * kThrow, throwPoint, engine::ForceMode2D::Impulse);
    lifted = engine::Ref<engine::Rigidbody2D>(body);
    // Read after the impulse, so the cap includes whatever speed the throw has given the body by
    // now.
    liftSpeed = glm::dot(body->velocity(), up);
}

// The plate reaches its height faster than the throw; it carries the body up
// with it but must not add its own speed to the throw.
void BumperScript::HoldToThrowSpeed() {
    engine::Rigidbody2D* body = lifted.get();
    if (!body) return;
    if (state != BumperState::growing && state != BumperState::bouncing) {
        lifted.reset();
        return;
    }
    const glm::vec2 up = Up();
    const float along = glm::dot(body->velocity(), up);
    // Only the excess along the up axis is removed: with a cap of 12, a body rising at 15 loses 3
    // and keeps its sideways speed. A slower body is left alone.
    if (along > liftSpeed) body->setVelocity(body->velocity() - up * (along - liftSpeed));
}

void BumperScript::BumpNow() {
    ObstacleScript* script = prop();
    // A refusal returns before the sound and leaves the state and the clock as they were.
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
    // The cap is checked before the throw, so a newly thrown body is first held back on the
    // following step, against the speed that Throw recorded.
    HoldToThrowSpeed();
    Throw();
    if (state == BumperState::wait) state = BumperState::growing;
    if (state == BumperState::idle) return;
    // The clamp keeps the easing from running past its end height on the last step.
    elapsedTime = std::min(elapsedTime + engine::Time::fixedDeltaTime(), duration);
    // Steps of 0.02 add up to a little less than 0.1.
    if (duration - elapsedTime < kClockTolerance) elapsedTime = duration;
    switch (state) {
    case BumperState::growing: height = GJLerp::EaseOutCubic(minHeight, maxHeight, elapsedTime, duration); break;
    case BumperState::bouncing: height = GJLerp::EaseOutBounce(maxHeight, middleHeight, elapsedTime, duration); break;
    case BumperState::shrinking: height = GJLerp::EaseInOutCubic(middleHeight, minHeight, elapsedTime, duration); break;
    default: return;
    }
    ApplyHeight();
    // The end height is applied before the clock restarts for the next phase. A whole cycle lasts
    // 0.1 + 0.3 + 0.3 = 0.7 seconds.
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
