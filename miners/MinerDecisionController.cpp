/*
 * Decides how a miner reacts to obstacles, holes and other miners, and carries out its turns,
 * jumps and death. The decisions cast into the physics scene from the miner's position and write
 * their outcome straight into the shared MinerScript: state, animation parameters, timers and
 * coroutines. Burning runs through the same death path as the other causes, and that path fills in
 * a cause only while it is still unknown.
 */
#include "miners/MinerDecisionController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerHost.h"
#include "miners/MinerPhysicsRules.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/blood/SplatterManager.h"
#include "objects/BombScript.h"
#include "objects/StoneBallScript.h"

namespace {
constexpr glm::vec2 kUp{0.0f, 1.0f};
constexpr glm::vec2 kRight{1.0f, 0.0f};
constexpr glm::vec2 kDown{0.0f, -1.0f};

// A missing collider yields the world origin, so casts built on it start there and not at the
// miner.
glm::vec2 At(const engine::Collider2D* c) {
    if (!c) return {0.0f, 0.0f};
    const glm::vec3 p = c->transform().position();
    return {p.x, p.y};
}
} // namespace

// Ends a push before turning, then restarts the TURN routine with the direction reduced to 1 or
// -1; zero counts as 1.
void MinerDecisionController::Turn(float dir) {
    miner.DebugText("turn:" + std::to_string(dir));
    ObstacleScript* o = miner.pushObstacle.get();
    if (o || miner.state == MinerState::pushing) {
        if (o) {
            o->EndPush(&miner);
            // An obstacle that is no BombScript makes the cast null, which also clears any bomb
            // remembered from an earlier push.
            miner.pushedBomb = dynamic_cast<BombScript*>(o);
        }
        // Only a bomb counts as a finished push. Any other obstacle, or a pushing state with no
        // obstacle left, marks the miner as having given up.
        if (o && o->kind() == ObstacleType::Bomb) {
            miner.SetAnimTrigger("finishPushing");
            miner.giveUp = false;
        } else {
            miner.SetAnimTrigger("stopPushing");
            miner.giveUp = true;
        }
        miner.pushObstacle = nullptr;
    }
    miner.StopCoroutine(BehaviourTypeCoroutine::TURN);
    miner.SetAnimFloat("Speed", 0.75f);
    miner.DebugText("miner #" + std::to_string(miner.index) + ": " + MinerStateName(miner.state) + " -->  turning " +
                    std::to_string(dir));
    // The routine's first part runs at once; the state it sets is ours to confirm.
    miner.StartCoroutine(BehaviourTypeCoroutine::TURN, {dir >= 0.0f ? 1.0f : -1.0f});
    miner.state = MinerState::turning;
    miner.turnNumAfterLeavingLadder += 1;
}

void MinerDecisionController::JumpIfPossibleOtherwiseTurnAround() {
    if (miner.state == MinerState::jumping || !miner.rigidBody) return;
    engine::Physics2D& physics = miner.scene().physics();
    engine::Rigidbody2D* self = miner.rigidBody;
    const glm::vec2 head = At(miner.headCollider);
    const glm::vec2 body = At(miner.bodyCollider);

    const engine::RaycastHit2D ahead = physics.CircleCast(head + kUp, 1.1f, kRight * 0.7f * miner.dirX + kUp * 0.2f,
                                                          engine::Physics2D::kInfinity, miner.footMask, self);
    // Finding nothing ahead leaves this false, so the miner turns; a jump needs a hit beyond the
    // limit. A hit at distance 1.0 passes for a pushable obstacle (limit 0.4) but means a turn for
    // anything else (limit 2.6).
    bool open = false;
    if (ahead) {
        float limit = 2.6f;
        if (ObstacleScript* o =
                ahead.rigidbody ? ahead.rigidbody->gameObject().GetComponent<ObstacleScript>() : nullptr)
            limit = o->pushable ? 0.4f : 2.6f;
        open = ahead.distance > limit;
    }
    const glm::vec2 F = miner.Forward();
    if (!open) {
        miner.ScaleVelocity(0.5f);
        miner.Turn(-F.x);
    } else {
        miner.ScaleVelocity(0.5f);
        const engine::RaycastHit2D ceiling =
            physics.CircleCast(head + F * 3.0f + kUp, 1.1f, kUp, engine::Physics2D::kInfinity, miner.footMask, self);
        // Measured from one unit above the body, so ground 1.2 below the body's position reads as
        // 2.2. The three samples further ahead let ClassifyJump judge the shape of the ground.
        auto down = [&](float ahead) {
            return physics.Raycast(body + kUp + F * ahead, kDown, 5.7f, miner.footMask, self).distance;
        };
        ObstacleScript* pushed = miner.pushObstacle.get();
        const bool floatingBall = pushed && dynamic_cast<StoneBallScript*>(pushed) && pushed->isFloating;
        const MinerPhysicsRules::Jump jump = MinerPhysicsRules::ClassifyJump(
            ceiling ? ceiling.distance : 0.0f, down(1.4f), down(2.4f), down(3.4f), floatingBall);
        miner.DebugText(jump.kind);
        miner.ScaleVelocity(jump.velocityScale);
        self->AddForce(MinerPhysicsRules::JumpForce(jump, F, engine::Time::fixedDeltaTime()));
        self->setPosition(self->position() + miner.Up() * 0.25f);
        miner.StartJumping();
        miner.jumpTimestamp = static_cast<float>(engine::Time::time());
        miner.DebugText("jump now");
        miner.SetAnimFloat("Speed", miner.walkingSpeedFactor * 10.0f / miner.walkSpeed);
    }
    // A push does not outlast the jump: an obstacle still held at this point is released.
    if (miner.pushObstacle) {
        miner.StopPushing(true);
        miner.DebugText("Give up Pushing?");
    }
}

// True when the floor drops away just ahead but there is ground to land on about three units
// further. It only answers the question and leaves the jump to the caller.
bool MinerDecisionController::ShouldJumpOverSmallHole() {
    if (std::fabs(miner.floorAngle) > 25.0f || !miner.rigidBody) return false;
    engine::Physics2D& physics = miner.scene().physics();
    const glm::vec2 body = At(miner.bodyCollider);
    const glm::vec2 F = miner.Forward();
    const engine::RaycastHit2D depthHit =
        physics.CircleCast(body + F * 0.4f, 0.1f, kDown, 10.0f, miner.footMask, miner.rigidBody);
    // The drop must exceed 0.51 after 1.3 is taken off the cast distance: a distance of 2.0 gives
    // 0.7 and counts as a hole, while 1.5 gives 0.2 and does not.
    const float depth = depthHit.distance - 1.0f - 0.3f;
    if (!(depth > 0.51f)) return false;
    miner.DebugText("hole depth:" + std::to_string(depth));
    const engine::RaycastHit2D far =
        physics.CircleCast(body + F * 3.0f + kUp, 0.5f, kDown, 3.7f, miner.footMask, miner.rigidBody);
    miner.DebugText("front ground collider dist:" + std::to_string(far.distance));
    // The hit itself is tested as well as its distance, so a miss is never taken for a landing
    // place.
    return far && far.distance < 2.0f;
}

bool MinerDecisionController::CheckIfAnotherMinerIsAheadOfMe(glm::vec2 dir, float dist) {
    if (!miner.rigidBody) return false;
    const glm::vec2 origin = miner.rigidBody->position() + miner.Up() * 1.5f;
    const auto hits = miner.scene().physics().RaycastAll(origin, dir, dist, miner.minerMask);
    miner.anotherMiner = nullptr;
    for (const engine::RaycastHit2D& hit : hits) {
        if (!hit.rigidbody || hit.rigidbody == miner.rigidBody) continue;
        MinerScript* other = hit.rigidbody->gameObject().GetComponent<MinerScript>();
        // Stored before the state test, so an exiting or dead miner can remain here although the
        // result is false. A later hit without a MinerScript sets it back to null.
        miner.anotherMiner = other;
        if (other && other->state != MinerState::exiting && other->state != MinerState::dead) return true;
        // Obstacles found through minerMask block the way too, not just living miners.
        if (hit.rigidbody->gameObject().GetComponent<ObstacleScript>()) return true;
    }
    return false;
}

void MinerDecisionController::CheckIfMinerWillExit() {
    if (miner.isMonster || miner.isPlayingSolution || miner.hasLeftThroughExit) return;
    const MinerState s = miner.state;
    if (s == MinerState::crashing || s == MinerState::exiting || s == MinerState::dead) return;
    miner.StartExit();
}

// Keeps a reference to the miner across the wait, so the miner must outlive the delay; StartDead
// runs the routine on that same miner.
engine::Routine MinerDecisionController::DisableMonster(MinerScript& miner, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    miner.gameObject().SetActive(false);
}

void MinerDecisionController::StartDead() {
    if (miner.state == MinerState::dead) {
        Logger::Log("Miner already dead");
        return;
    }
    // An exiting miner is safe: a punch scheduled before the exit must not kill it.
    if (miner.state == MinerState::exiting) return;
    if (miner.minerSoundScript) miner.minerSoundScript->Hurt();
    // A landing too hard, or a fall that never ended.
    if (miner.deathCause == DeathCause::Unknown &&
        (miner.state == MinerState::crashing || miner.state == MinerState::falling))
        miner.deathCause = DeathCause::Fall;
    miner.GoLimp();
    // The fall check above reads the crashing or falling state, so the cause has to be settled
    // before the state is overwritten here.
    miner.state = MinerState::dead;
    miner.SetAnimBool("isDead", true);
    if (SplatterManager::instance && miner.headCollider)
        SplatterManager::instance->AddSplatterAfterMinerIsDead(miner.headCollider->transform().position());
    // The host is told of miners' deaths only; a monster's body stays for MonsterDisableTime
    // seconds and is then deactivated.
    if (!miner.isMonster) {
        if (MinerHost::current) MinerHost::current->MinerDidDie(miner);
        return;
    }
    if (miner.isPlayingSolution) MonsterDisableTime = 1.3f;
    // The cast selects Component's StartCoroutine, which takes a routine and a name, over the
    // miner's own, which takes a BehaviourTypeCoroutine.
    static_cast<engine::Component&>(miner).StartCoroutine(DisableMonster(miner, MonsterDisableTime), "DisableMonster");
}

void MinerDecisionController::StartBurning() {
    if (miner.state == MinerState::dead || miner.state == MinerState::exiting) return;
    // Recorded before StartDead, which would otherwise put down a miner burning in mid-fall as a
    // Fall death.
    if (miner.deathCause == DeathCause::Unknown) miner.deathCause = DeathCause::Lava;
    StartDead();
    miner.StartCoroutine(BehaviourTypeCoroutine::BURN);
    // Stops both climbing routines so that a climb under way cannot go on moving a dead miner.
    miner.StopCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
    miner.StopCoroutine(BehaviourTypeCoroutine::START_CLIMB);
}
