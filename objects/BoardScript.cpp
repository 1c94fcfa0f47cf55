/*
 * Shapes a loose plank from its obstacle record when it starts, then changes its mass and angular
 * drag as it enters and leaves water. Shape stores the dry values that leaving the water restores,
 * so it has to run before the first water contact.
 */
#include "objects/BoardScript.h"

#include <algorithm>

#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr const char* kWater = "WaterBox";
constexpr float kBoardThickness = 0.6f;

} // namespace

void BoardScript::Start() {
    if (obstacle) Shape();
}

void BoardScript::Shape() {
    const Obstacle& o = *obstacle;
    transform().setLocalScale({o.length, 1.0f, 1.0f});
    if (TerrainCutter* cutter = ObstacleHost::current ? ObstacleHost::current->cutter() : nullptr) {
        // The padding is added on both sides, hence twice, so the hole is larger than the plank
        // all round.
        const float pad = GameGlobals::padding;
        cutter->CutBoxHoleAt(o.pos, {o.length + 2 * pad, kBoardThickness + 2 * pad}, o.rotation, false);
    }
    if (rigidBody) {
        rigidBody->setCollisionDetectionMode(o.discrete ? engine::CollisionDetectionMode2D::Discrete
                                                        : engine::CollisionDetectionMode2D::Continuous);
        savedMass = rigidBody->mass();
        savedDrag = rigidBody->angularDrag();
    }
    if (auto* renderer = gameObject().GetComponentInChildren<engine::Renderer>()) {
        // The texture repeats with length instead of stretching: a plank of length 40 shows it
        // once.
        renderer->material().mainTextureScale = {o.length * 0.025f, 1.0f};
        renderer->material().mainTextureOffset = {0.0f, GJRandom::Value(1.0f)};
    }
}

void BoardScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().name != kWater || !rigidBody || !obstacle) return;
    isInWater = true;
    // Length 4 gives mass 0.4 and angular drag 2. The mass stops growing at length 10, while the
    // drag keeps rising.
    rigidBody->setMass(std::min(obstacle->length * 0.1f, 1.0f));
    rigidBody->setAngularDrag(obstacle->length * 0.5f);
}

void BoardScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().name != kWater || !rigidBody) return;
    isInWater = false;
    rigidBody->setMass(savedMass);
    rigidBody->setAngularDrag(savedDrag);
}
