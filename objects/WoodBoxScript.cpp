/*
 * Shapes a wooden box from its record and manages its spin damping while it is pushed or in water.
 * Start shapes the box, then saves the body's angular drag as the resting value. StartPush raises
 * the drag at once, StopPush only clears a flag, and FixedUpdate brings the drag down step by
 * step. Two levels get special treatment, chosen by the host's level id.
 */
#include "objects/WoodBoxScript.h"

#include <algorithm>

#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/terrain/StandingRoom.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr int kDoorKickLevel = 1117;
constexpr int kSnugBoxLevel = 1524;
constexpr const char* kWater = "WaterBox";

// Without a host the id is 0, which matches neither special level.
int LevelId() { return ObstacleHost::current ? ObstacleHost::current->levelId() : 0; }

} // namespace

void WoodBoxScript::Start() {
    if (obstacle) Shape();
    if (rigidBody) sourceAngularDrag = rigidBody->angularDrag();
}

void WoodBoxScript::Shape() {
    const float L = std::max(obstacle->length, 1.0f);
    const float H = std::max(obstacle->height(), 1.0f);
    // Depth follows the smaller side up to 4: a 3 by 2 box is 2 deep, a 6 by 5 box 4.
    const float D = std::min({H, 4.0f, L});
    transform().setLocalScale({L, H, D});
    if (TerrainCutter* cutter = ObstacleHost::current ? ObstacleHost::current->cutter() : nullptr) {
        const StandingRoom room = StandingRoom::For(obstacle->pos, {L, H}, obstacle->rotation, GameGlobals::padding);
        cutter->CutBoxHoleAt(room.centre, room.size, obstacle->rotation, false);
    }
    if (rigidBody) {
        // Mass grows with the sum of the sides, not the area: 3 by 2 gives 0.55.
        rigidBody->setMass((L + H) * 0.22f * 0.5f);
        rigidBody->setCollisionDetectionMode(obstacle->discrete ? engine::CollisionDetectionMode2D::Discrete
                                                                : engine::CollisionDetectionMode2D::Continuous);
    }
    transform().setPosition({obstacle->pos.x, obstacle->pos.y, 2.0f});
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
        renderer->material().mainTextureScale = {obstacle->length * 0.15f, obstacle->height() * 0.15f};
        renderer->material().mainTextureOffset = {GJRandom::Value(1.0f), 0.0f};
    }
    // The collider's size is in the box's unscaled frame, so a box 3 long gets one 2.82 wide.
    if (LevelId() == kSnugBoxLevel)
        if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->setSize({0.94f, 0.94f});
}

void WoodBoxScript::FixedUpdate() {
    ObstacleScript::FixedUpdate();
    if (!rigidBody) return;
    float drag = rigidBody->angularDrag();
    if (inWater && drag > 0.01f) drag *= 0.99f;
    // Each step closes five percent of the gap: from 300, with a resting drag of 0.05, the next
    // value out of water is 285.0025. The 0.01 margin ends the easing.
    if (!isBeingPushed && drag > sourceAngularDrag + 0.01f) drag = drag * 0.95f + sourceAngularDrag * 0.05f;
    if (drag != rigidBody->angularDrag()) rigidBody->setAngularDrag(drag);
}

void WoodBoxScript::StartPush() {
    isBeingPushed = true;
    if (rigidBody) rigidBody->setAngularDrag(kPushedAngularDrag);
}

void WoodBoxScript::StopPush() { isBeingPushed = false; }

void WoodBoxScript::OnTriggerEnter2D(engine::Collider2D& other) {
    ObstacleScript::OnTriggerEnter2D(other);
    if (other.gameObject().name == kWater) inWater = true;
}

void WoodBoxScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().name == kWater) inWater = false;
}

void WoodBoxScript::OnCollisionExit2D(const engine::Collision2D& collision) {
    ObstacleScript::OnCollisionExit2D(collision);
    // The kick comes once per box, when it parts from the door; the flag blocks later ones.
    if (LevelId() != kDoorKickLevel || forceApplied || !rigidBody) return;
    if (collision.gameObject().name != "Door") return;
    rigidBody->AddForce({initialForceX, initialForceY});
    forceApplied = true;
}
