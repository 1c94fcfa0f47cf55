/*
 * Takes a miner off its ladder: a side is chosen, the miner turns to it in 0.25 s, steps across to
 * a floor if it needs one, and gets its layer, state and gravity back. The side is settled by a
 * chain in which later rules override earlier ones, ending with playback and then the path. Other
 * code may change the state during the waits, so it is tested again after them.
 */
#include "miners/motions/FinishClimbCoroutine.h"

#include <cmath>

#include "core/GJLerp.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/motions/LadderStepOff.h"
#include "miners/motions/MotionPhase.h"
#include "miners/rules/LadderChance.h"
#include "miners/rules/LadderMarkers.h"
#include "miners/rules/LevelRules.h"
#include "objects/ObstacleScript.h"

engine::Routine FinishClimbCoroutine::GetRoutine(const std::vector<float>&) { return FinishClimb(miner); }

// Sweeps a circle of radius 1.1 from the head towards the facing, tilted slightly upwards. A first
// hit nearer than kBlockedWithin blocks the side; without a head collider or a hit the side counts
// as free.
bool FinishClimbCoroutine::SideBlocked(MinerScript& miner) {
    if (!miner.headCollider) return false;
    const glm::vec3 head = miner.headCollider->transform().position();
    const glm::vec2 dir = glm::vec2(1.0f, 0.0f) * 0.7f * miner.dirX + glm::vec2(0.0f, 0.1f);
    const engine::RaycastHit2D hit = miner.scene().physics().CircleCast(
        {head.x, head.y}, 1.1f, dir, engine::Physics2D::kInfinity, miner.footMask, miner.rigidBody);
    if (!hit) return false;
    float distance = hit.distance;
    if (hit.rigidbody)
        if (auto* o = hit.rigidbody->gameObject().GetComponent<ObstacleScript>(); o && o->pushable) {
            miner.DebugText("Pushable object, allow to try to walk this way");
            // Any value of kBlockedWithin (2.6) or more lets the miner try this side.
            distance = 20.0f;
        }
    return distance < kBlockedWithin;
}

void FinishClimbCoroutine::ChooseSide(MinerScript& miner) {
    miner.dirX = LadderChance::Next() < 0.5f ? -1.0f : 1.0f;
    if (LevelRules::Is(LevelRules::kLeaveLadderLeft)) miner.dirX = -1.0f;
    miner.turnNumAfterLeavingLadder = 0;
    const float x = miner.Position().x;
    // The limits override both the random side and the level's rule: at x = 5 the miner turns
    // right, at x = 35 left.
    if (x <= FAR_LEFT_LIMIT) {
        miner.DebugText("Always turn right because I'm so to the far left");
        miner.dirX = 1.0f;
    }
    if (x >= FAR_RIGHT_LIMIT) {
        miner.DebugText("Always turn left because I'm so to the far right");
        miner.dirX = -1.0f;
    }
    miner.DebugText("leaving ladder with dir " + std::to_string(miner.dirX));
    if (SideBlocked(miner)) {
        miner.DebugText(std::to_string(miner.dirX) + " was a bad idea");
        miner.dirX = -miner.dirX;
        // SideBlocked reads dirX, so this second call tests the opposite side. If that is blocked
        // too, the miner keeps it.
        if (SideBlocked(miner)) {
            miner.DebugText(std::to_string(miner.dirX) + " was ALSO a bad idea");
            engine::GameObject* last = miner.lastLadder.get();
            if (last && std::fabs(LadderMarkers::Top(*last).y - miner.Position().y) < 2.0f) {
                // Within 2 units of the ladder's top the miner lets go of the ladder;
                // LadderStepOff::Needed then returns false, so no step across follows.
                miner.ladder = nullptr;
                miner.lastLadder = nullptr;
            }
        }
    }
    // A played-back miner faces the way it has moved since lastPos, whatever was chosen above.
    if (miner.isPlayingSolution) miner.dirX = miner.Position().x < miner.lastPos.x ? -1.0f : 1.0f;
}

engine::Routine FinishClimbCoroutine::FinishClimb(MinerScript& miner) {
    miner.DebugText("FinishClimb");
    miner.state = MinerState::stopClimbing;
    ChooseSide(miner);
    const MaterialType floor = miner.GetFloorMaterialType();
    if (floor != MaterialType::other && miner.minerSoundScript) miner.minerSoundScript->BounceSound(floor, 10.0f);
    // With a path to follow the miner walks on once it is off the ladder;
    // walking before that would let it drop while still turning.
    const bool followPath = miner.pathFinder && miner.pathFinder->CheckPathFinder();
    if (followPath) miner.dirX = miner.pathFinder->GetFirstPointOnPath().x > miner.Position().x ? 1.0f : -1.0f;
    MotionPhase::Stop(miner);
    // Taken only now that dirX is final: 90 degrees for right, -90 for left.
    const float endAngle = miner.dirX * 90.0f;
    co_await MotionPhase::Steps(kDuration, [&](float t) {
        MotionPhase::StraightenRoll(miner);
        miner.turnAngle = GJLerp::EaseInOut(0.0f, endAngle, t, kDuration);
        miner.ApplyYaw();
    });
    miner.currentAngle = 0.0f;
    miner.turnAngle = endAngle;
    miner.ApplyRoll();
    miner.ApplyYaw();
    if (miner.state == MinerState::stopClimbing && LadderStepOff::Needed(miner)) co_await LadderStepOff::Step(miner);
    if (miner.state != MinerState::dead) miner.SetMinerLayer(PhysicsLayer::GetLayer(miner.layerName));
    // A state set by other code during the turn or the step, such as dead, is left as it is.
    if (miner.state == MinerState::stopClimbing) {
        miner.DebugText("Stop Climb new dir:" + std::to_string(miner.dirX));
        miner.state = followPath ? MinerState::walking : MinerState::jumping;
    } else {
        miner.DebugText("Stop climbing --> state had changed before stopped");
    }
    // Restored last, since the step across relies on the miner being weightless, and restored even
    // when the state has changed.
    if (miner.rigidBody) miner.rigidBody->setGravityScale(1.0f);
}
