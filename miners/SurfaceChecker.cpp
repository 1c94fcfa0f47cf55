/*
 * Probes the ground below a miner with a circle cast and decides what foot and body contacts do to
 * its state. Check stores a hit and the query methods read that stored hit, so they answer for the
 * last cast, not for the present position. CheckFloorNormal works from the contact alone and never
 * looks at the stored hit.
 */
#include "miners/SurfaceChecker.h"

#include <cmath>

#include "core/GJMath.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/SoundFrameController.h"
#include "miners/motions/BehaviourTypeCoroutine.h"
#include "objects/sound/FloorMaterial.h"

SurfaceChecker::SurfaceChecker(engine::Collider2D* collider, float dist, engine::LayerMask mask) :
    colliderRef(collider), distance(dist), layerMask(mask) {}

void SurfaceChecker::Check() {
    // Cleared first, so a collider that is gone leaves no old hit behind.
    hit = {};
    engine::Collider2D* c = colliderRef.get();
    if (!c) return;
    const glm::vec3 p = c->transform().position();
    // With the default threshold and radius the circle's lowest point starts at the collider's
    // position: at y = 3 the centre is 3.5 and the bottom 3.0.
    const glm::vec2 origin{p.x + threshold.x, p.y + threshold.y};
    hit = c->scene().physics().CircleCast(origin, radius, {0.0f, -1.0f}, distance, layerMask, c->attachedRigidbody());
}

// A collider destroyed since the check no longer counts.
bool SurfaceChecker::HitAlive() const { return hit.collider && hit.collider->alive(); }

bool SurfaceChecker::IsCollided() const { return HitAlive(); }
float SurfaceChecker::DistanceFromCollision() const { return HitAlive() ? hit.distance : 0.0f; }
engine::GameObject* SurfaceChecker::collidedObject() const { return HitAlive() ? &hit.gameObject() : nullptr; }

MaterialType SurfaceChecker::GetFloorMaterial(engine::LayerMask) const {
    if (!HitAlive() || hit.distance >= 2.0f) return MaterialType::other;
    return FloorMaterial(hit.tag()).materialType;
}

// In these contacts otherCollider is the miner's own part and collider is what it touched.
void SurfaceChecker::CheckFloorNormal(MinerScript& miner, const engine::Collision2D& contact) {
    if (!contact.otherCollider || !contact.collider) return;
    // A contact without points counts as level floor.
    const glm::vec2 normal = contact.contactCount > 0 ? contact.GetContact(0).normal : glm::vec2(0.0f, 1.0f);
    const std::string& own = contact.otherCollider->tag();
    if (own == "foot") {
        if (miner.floorMask.Contains(contact.layer())) {
            if (miner.minerSoundScript) {
                miner.minerSoundScript->SetMaterial(contact.tag());
                miner.soundFrameController->SlideSoundFrame().materialType = miner.minerSoundScript->materialType();
                miner.soundFrameController->BounceSoundFrame().materialType = miner.minerSoundScript->materialType();
            }
            miner.floorAngle = -GJMath::GetAngle(normal.x, normal.y, true);
            if (miner.state == MinerState::jumping) {
                miner.StartWalking();
            } else if (miner.state == MinerState::falling && std::fabs(miner.floorAngle) < 60.0f) {
                miner.DebugText("Falling --> Walking, collisionNormal=" + std::to_string(normal.x) + "," +
                                std::to_string(normal.y) + " floorAngle=" + std::to_string(miner.floorAngle));
                miner.StartWalking();
            }
        } else {
            miner.floorAngle = 0.0f;
            if (miner.state == MinerState::jumping || miner.state == MinerState::falling) miner.StartWalking();
        }
        return;
    }
    if (own == "body" && miner.state == MinerState::falling) {
        // Something with a rigidbody may hold a falling body for 50 calls; the 51st goes on to the
        // slide. Fixed colliders get no such delay.
        if (contact.rigidbody && miner.collisionStuck < 50.0f) {
            miner.collisionStuck += 1.0f;
            return;
        }
        miner.collisionStuck = 0.0f;
        // A near-vertical wall gives nothing to slide on. The counter is already zero, so the wait
        // starts over.
        if (std::fabs(normal.x) > 0.9f) return;
        miner.StopFalling();
        miner.StartSliding();
        // Stopped before the restart so that an earlier turn does not run against this one.
        miner.StopCoroutine(BehaviourTypeCoroutine::TURN);
        miner.StartCoroutine(BehaviourTypeCoroutine::TURN, {miner.vel.x >= 0.0f ? 1.0f : -1.0f});
    }
}
