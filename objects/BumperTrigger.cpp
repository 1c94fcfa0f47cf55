/*
 * Passes contacts on the plate to the bumper when the other side is on one of three layers, whose
 * numbers Awake looks up once. Enter and stay callbacks both end in Touch, so a body that keeps
 * resting on the plate is reported again and again, not just when it lands.
 */
#include "objects/BumperTrigger.h"

#include "core/LevelLayers.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "objects/BumperScript.h"

void BumperTrigger::Awake() {
    ballLayer = LevelLayers::Get("miner");
    obstacleLayer = LevelLayers::Get("obstacle");
    hingeLayer = LevelLayers::Get("hinge");
}

void BumperTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.rigidbody) Touch(collision);
}

void BumperTrigger::OnCollisionStay2D(const engine::Collision2D& collision) { Touch(collision); }

void BumperTrigger::Touch(const engine::Collision2D& collision) {
    const int layer = collision.layer();
    if (!bumper || (layer != ballLayer && layer != obstacleLayer && layer != hingeLayer)) return;
    bumper->Bump(collision);
}
