/*
 * Drives a ball in fixed steps: it notes where a motion starts, reports one long drop to the task
 * tracker, and switches physics simulation off while sand closes the ball in. Without a rigid body
 * the step ends early, before the helpers that rely on it.
 */
#include "objects/StoneBallScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Logger.h"
#include "core/PhysicsLayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "meta/TaskTracker.h"
#include "objects/BallMotion.h"

namespace {

constexpr float kProbeRadius = 0.5f;
constexpr float kProbeDistance = 0.5f;

} // namespace

StoneBallScript::StoneBallScript() : obstacleLayer(PhysicsLayer::kTerrain) {}

void StoneBallScript::FixedUpdate() {
    ObstacleScript::FixedUpdate();
    if (!rigidBody) return;
    if (BallMotion::Update(moving, *rigidBody) == BallMotion::Started && canTrack)
        startPosition = transform().position();
    TrackDrop();
    isSurroundedBySand = SandOnAllSides();
    // Equal flags mean the body is in the wrong state, simulated while surrounded or switched off
    // while free; only then is it changed.
    if (rigidBody->simulated() == isSurroundedBySand) rigidBody->setSimulated(!isSurroundedBySand);
}

void StoneBallScript::TrackDrop() {
    if (!moving || !canTrack) return;
    // Sideways travel does not count: with a start at y 12, the drop is reported at 7 or lower.
    if (std::fabs(transform().position().y - startPosition.y) < targetDistanceTravelledInY) return;
    Logger::Log(":: Stone dropped");
    TaskTracker::Report(TaskTypeEnum::DropBoulder, 1);
    canTrack = false;
}

bool StoneBallScript::SandOnAllSides() const {
    const auto* collider = gameObject().GetComponent<engine::CircleCollider2D>();
    const glm::vec3 p3 = collider ? collider->transform().position() : transform().position();
    const glm::vec2 from(p3.x, p3.y);
    engine::Physics2D& physics = scene().physics();
    // One side without sand ends the search. Each probe reaches 1 unit from the centre: 0.5 of
    // travel plus its radius of 0.5.
    for (const glm::vec2 dir : {glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1)}) {
        const engine::RaycastHit2D hit =
            physics.CircleCast(from, kProbeRadius, dir, kProbeDistance, obstacleLayer, rigidBody);
        if (!hit || hit.collider->gameObject().name != "SandPoly") return false;
    }
    return true;
}
