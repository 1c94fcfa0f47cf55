/*
 * Steers one puff of air through the physics steps. Setup gives it a velocity and a lane; each
 * FixedUpdate then reads the body's velocity back, applies drag, lets LookAhead bend or end the
 * flight and lets KeepLane set the final velocity and position. Both helpers use the speed worked
 * out just before them, so that order matters. While a solution is being shown, the body is held
 * kinematic and the step ends early. Death can come from a step or from a collision.
 */
#include "objects/AirParticleScript.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "core/GJRandom.h"
#include "core/LevelLayers.h"
#include "core/PhysicsLayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr float kLifeBeforeSlowDeath = 1.0f;
constexpr float kSlowestAfterThat = 12.0f;
constexpr float kTurbineSpeed = 35.0f;
constexpr const char* kTrailReset = "ResetTrail";

bool Showing() { return ObstacleHost::current && ObstacleHost::current->isShowingSolution(); }

} // namespace

AirParticleScript::AirParticleScript() :
    layerMask(PhysicsLayer::kTerrain | engine::LayerMask::FromLayer(PhysicsLayer::Obstacle)) {}

void AirParticleScript::Awake() {
    Answer("Pause", [this] { Pause(); });
    Answer("Resume", [this] { Resume(); });
}

// The puff's own damping and reach: seeded, since puffs push props.
void AirParticleScript::Start() {
    damp = 0.2f + 0.2f * GJRandom::NextDouble();
    lookAhead = 0.3f + 0.05f * GJRandom::NextDouble();
    soilLayer_ = LevelLayers::Get(scene(), "soil");
}

engine::Rigidbody2D* AirParticleScript::body() const { return gameObject().GetComponent<engine::Rigidbody2D>(); }

void AirParticleScript::Setup(glm::vec2 speedVector, float laneOffset) {
    if (engine::Rigidbody2D* b = body()) {
        // Fast and small: without sweeping it would pass through planks.
        b->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        b->setVelocity(speedVector);
    }
    lane = laneOffset;
    elapsedTime = 0.0f;
    speed = 2.0f;
    srcVel = speedVector;
    vel = speedVector;
}

void AirParticleScript::Pause() {
    engine::Rigidbody2D* b = body();
    // A second pause would save the zeroed velocity over the real one, and the puff would hang
    // still after resuming.
    if (!b || paused_) return;
    savedVelocity_ = b->velocity();
    savedAngular_ = b->angularVelocity();
    b->setVelocity(glm::vec2(0.0f));
    b->setAngularVelocity(0.0f);
    b->setBodyType(engine::RigidbodyType2D::Kinematic);
    paused_ = true;
}

void AirParticleScript::Resume() {
    engine::Rigidbody2D* b = body();
    if (!b || !paused_) return;
    b->setBodyType(engine::RigidbodyType2D::Dynamic);
    b->setVelocity(savedVelocity_);
    b->setAngularVelocity(savedAngular_);
    b->WakeUp();
    paused_ = false;
}

// Out of the simulation at once, so it pushes nothing more in this frame's
// later steps; the object itself goes with the frame.
void AirParticleScript::Die() {
    // A collision and a step can both end the puff before the object is gone; only the first one
    // destroys it.
    if (dying_) return;
    dying_ = true;
    if (engine::Rigidbody2D* b = body()) b->setSimulated(false);
    scene().Destroy(&gameObject());
}

void AirParticleScript::OnCollisionEnter2D(const engine::Collision2D&) { Die(); }

void AirParticleScript::FollowShowing(bool showing) {
    showing_ = showing;
    if (showing) {
        pausedAt_ = engine::Time::time();
        currentTrailTime = std::numeric_limits<float>::infinity();
        Pause();
        return;
    }
    // The trail is lengthened by the time the puff was held: with trailTime 0.2 and a hold of 3
    // seconds it lasts 3.2, until the reset below brings it back to 0.2.
    currentTrailTime = trailTime + static_cast<float>(engine::Time::time() - pausedAt_);
    // A reset still pending from an earlier resume would cut the lengthened trail short.
    CancelInvoke(kTrailReset);
    Invoke(kTrailReset, trailTime, [this] { currentTrailTime = trailTime; });
    Resume();
}

void AirParticleScript::FixedUpdate() {
    if (dying_) return;
    if (const bool showing = Showing(); showing != showing_) FollowShowing(showing);
    if (showing_) return;
    engine::Rigidbody2D* b = body();
    if (!b) return;
    transform().setEulerAngles({0.0f, 0.0f, GJMath::GetAngle(vel.x, vel.y)});
    ++counter;
    vel = b->velocity();
    speed = glm::length(vel) * drag;
    srcVel *= drag;
    speedFactor *= drag;
    elapsedTime += engine::Time::fixedDeltaTime();
    // A young puff may be slow; after its first second, falling below 12 ends it.
    if (elapsedTime > kLifeBeforeSlowDeath && speed < kSlowestAfterThat) {
        Die();
        return;
    }
    const float len = glm::length(vel);
    // A body at rest has no direction, and the division below would be by zero.
    if (len <= 0.0f) return;
    const glm::vec2 position = b->position();
    LookAhead(position, vel / len);
    if (dying_) return;
    // Read again because LookAhead may have turned the velocity; the lane has to follow the new
    // direction.
    const glm::vec2 now = b->velocity();
    const float nowLen = glm::length(now);
    KeepLane(position, nowLen > 0.0f ? now / nowLen : vel / len);
}

void AirParticleScript::LookAhead(glm::vec2 position, glm::vec2 dir) {
    engine::Rigidbody2D* b = body();
    const engine::RaycastHit2D hit = scene().physics().Raycast(position, dir, lookAhead * speed, layerMask, b);
    if (!hit) return;
    const glm::vec2 n = hit.normal;
    // 0.95 is the cosine of about 18 degrees, so this means flying within that angle of the
    // surface normal.
    const bool headOn = std::fabs(glm::dot(n, dir)) > 0.95f;
    // counter is already 1 in the first step that gets this far, so this covers only a puff that
    // has just left with soil close ahead.
    const bool justOut = counter <= 1 && hit.distance < 3.0f;
    if ((headOn || justOut) && hit.collider->gameObject().layer == soilLayer_) {
        Die();
        return;
    }
    const engine::Rigidbody2D* other = hit.rigidbody;
    // The random draw comes last, so it is made only for a body that is nearly at rest. About one
    // time in ten it fails, and the puff then flies straight at the body.
    const bool still = other && glm::length(other->velocity()) < 0.1f && std::fabs(other->angularVelocity()) < 1.0f &&
                       GJRandom::NextDouble() > 0.1f;
    if (other && !still) return;
    // Of the two tangents, takes the one that does not point against the flight. With n (0, 1) and
    // dir (0.6, -0.8) the cross product is -0.6, which gives (1, 0).
    const glm::vec2 t = n.x * dir.y - n.y * dir.x < 0.0f ? glm::vec2(n.y, -n.x) : glm::vec2(-n.y, n.x);
    // Faster puffs turn harder: damp 0.3 at speed 35 gives k = 0.45. The blended vector can be
    // shorter than speed, but KeepLane takes only its direction and applies speed again.
    const float k = damp * 1.5f * speed / kTurbineSpeed;
    b->setVelocity(speed * (t * k + dir * (1.0f - k)));
}

// Drawn towards its lane between whatever walls lie to either side.
void AirParticleScript::KeepLane(glm::vec2 position, glm::vec2 dir) {
    engine::Rigidbody2D* b = body();
    engine::Physics2D& physics = scene().physics();
    const glm::vec2 right(dir.y, -dir.x), left(-dir.y, dir.x);
    // Half the width assumed on a side where no wall is hit: at speed 35 and maxSpread 5 it is
    // about 1.94.
    const float s = speed * 0.5f * maxSpread / 45.0f;
    const engine::RaycastHit2D hr = physics.Raycast(position, right, maxSpread, layerMask, b);
    const engine::RaycastHit2D hl = physics.Raycast(position, left, maxSpread, layerMask, b);
    const glm::vec2 pr = hr ? hr.point : position + right * s;
    const glm::vec2 pl = hl ? hl.point : position + left * s;
    // Lane 0 aims for the middle between the two sides; lane 1 aims 85 percent of the way from
    // left to right, and lane -1 aims at 15 percent.
    const glm::vec2 target = (pr + pl) * 0.5f + (pr - pl) * (lane * 0.35f);
    // Glided, not set: a body put in place would skip through what lies ahead.
    const glm::vec2 lanePosition = position * (1.0f - laneForceFactor) + target * laneForceFactor;
    b->setVelocity(dir * speed);
    b->MovePosition(lanePosition + dir * (speed * engine::Time::fixedDeltaTime()));
}
