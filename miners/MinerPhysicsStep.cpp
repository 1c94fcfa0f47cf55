/*
 * Runs one physics step of a miner. Run refreshes speed and sound data, measures speed and floor,
 * tilts the figure, and lets the general checks act before the rule of the current state. All
 * state lives in the MinerScript, so each stage reads what earlier ones wrote there, and their
 * order matters. Besides the rules here, walking and pushing go to MinerWalkStep and climbing to
 * MinerClimbStep.
 */
#include "miners/MinerPhysicsStep.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/PlayerSwitches.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerHost.h"
#include "miners/MinerPhysicsRules.h"
#include "miners/MinerScript.h"
#include "miners/MinerWalkStep.h"
#include "miners/SoundFrameController.h"
#include "miners/SurfaceChecker.h"
#include "miners/rules/MinerClimbStep.h"
#include "objects/BombScript.h"
#include "objects/ObstacleScript.h"

namespace {
bool SameSign(float a, float b) { return (a >= 0.0f) == (b >= 0.0f); }

// Looks for the door on the see-saw first, then on its direct children, stopping at the first
// found. Returns null if there is no door or it has no rigid body.
engine::Rigidbody2D* SeeSawPlank(ObstacleScript& seeSaw) {
    engine::GameObject* door = seeSaw.gameObject().Find("Door");
    if (!door) {
        for (engine::GameObject* child : seeSaw.gameObject().children())
            if ((door = child->Find("Door"))) break;
    }
    return door ? door->GetComponent<engine::Rigidbody2D>() : nullptr;
}
} // namespace

void MinerPhysicsStep::Run() {
    MinerScript& m = miner;
    if (m.paused || !m.rigidBody || !m.groundChecker) return;
    // Solution playback drives a played-back miner; it plugs in with the recorder.
    if (m.isPlayingSolution) return;
    if (m.footCollider) {
        const bool menu = MinerHost::current && MinerHost::current->mainMenuShowing();
        const float y =
            menu ? MinerScript::MAIN_MENU_FOOT_COLLIDER_Y_OFFSET : MinerScript::IN_GAME_FOOT_COLLIDER_Y_OFFSET;
        m.footCollider->setOffset({m.footCollider->offset().x, y});
    }
    m.UpdateMinerSpeed();
    const bool recording = MinerHost::current && MinerHost::current->isRecordingSolution();
    const bool playingBack = MinerHost::current && MinerHost::current->isPlayingSolution();
    if ((PlayerSwitches::soundOn || recording) && !playingBack) {
        const glm::vec2 p = m.rigidBody->position();
        // Derived from the distance really covered since the last sample, not from the body's own
        // velocity: 0.06 units in a 0.02 s step gives 3.
        m.soundVelocity = (p - m.lastPosition) / engine::Time::fixedDeltaTime();
        m.lastPosition = p;
    }
    if (m.minerSoundScript)
        m.soundFrameController->SaveSoundFrame(*m.minerSoundScript, m.isPlayingSolution, PlayerSwitches::soundOn,
                                               recording);
    Measure();
    Tilt();
    // The checks may start a fall and still return true, so the switch reads the state afresh
    // afterwards. States without a case, such as turning and crashing, get only the measuring,
    // tilting and checks.
    if (!ChecksBeforeStateRules()) return;
    switch (m.state) {
    case MinerState::idle: Idle(); break;
    case MinerState::walking:
    case MinerState::pushing: MinerWalkStep(m).Run(); break;
    case MinerState::jumping: Jumping(); break;
    case MinerState::sliding: Sliding(); break;
    case MinerState::falling: Falling(); break;
    case MinerState::climbing: Climbing(); break;
    case MinerState::waiting: Waiting(); break;
    default: break;
    }
}

void MinerPhysicsStep::Measure() {
    MinerScript& m = miner;
    const glm::vec2 v = m.rigidBody->velocity();
    m.vel = glm::vec3(v, 0.0f);
    m.velo = v;
    m.speed = glm::length(v);
    // The ground checker must run before contact and floor distance are asked for, so that both
    // describe this step.
    m.groundChecker->Check();
    m.hasGroundContact = m.HasGroundContact();
    m.distanceAboveFloor = m.DistanceAboveFloor();
}

void MinerPhysicsStep::Tilt() {
    MinerScript& m = miner;
    if (!m.hasGroundContact || m.state == MinerState::exiting) return;
    // Contact overrides the measured distance, so the fall checks further on cannot fire while the
    // foot touches ground.
    m.distanceAboveFloor = 0.0f;
    // Smoothed twice, so a sudden edge does not jerk the figure. When the floor jumps from 0 to 30
    // degrees, the smooth angle goes 6, 10.8 and the miner's own angle 1.2, 3.12.
    m.smoothFloorAngle = 0.8f * m.smoothFloorAngle + 0.2f * m.floorAngle;
    m.currentAngle = 0.8f * m.currentAngle + 0.2f * m.smoothFloorAngle;
    if (std::fabs(m.currentAngle) > m.maxAngle) m.currentAngle = std::copysign(m.maxAngle, m.currentAngle);
    m.ApplyRoll();
    m.ApplyYaw();
}

// Returning false means a jump or turn has already been chosen, and the state's rule must not act
// on top of it in the same step.
bool MinerPhysicsStep::ChecksBeforeStateRules() {
    MinerScript& m = miner;
    const MinerState s = m.state;
    const double now = engine::Time::time();
    if (s == MinerState::idle || s == MinerState::walking || s == MinerState::pushing || s == MinerState::turning) {
        if (ObstacleScript* o = m.pushObstacle.get()) {
            if (o->kind() != ObstacleType::SeeSaw) {
                // A prop without a rigid body counts as still. The 0.75 s since the push give a
                // heavy one time to start moving before the miner gives up.
                const bool still = !o->rigidBody || glm::length(o->rigidBody->velocity()) < 0.2f;
                if (still && now - m.pushTimestamp > 0.75) {
                    m.DebugText("Do not wait for pushBody any longer, jump if possible otherwise turn around");
                    m.JumpIfPossibleOtherwiseTurnAround();
                    return false;
                }
            } else {
                // A see-saw answers a push by rotating, so the plank's spin is judged instead of
                // its speed. Without a plank the miner does not give up here.
                engine::Rigidbody2D* plank = SeeSawPlank(*o);
                if (plank && std::fabs(plank->angularVelocity()) < 5.0f && now - m.pushTimestamp > 0.75) {
                    m.DebugText("Do not wait for see-saw any longer, jump if possible otherwise turn around");
                    m.JumpIfPossibleOtherwiseTurnAround();
                    return false;
                }
            }
        }
        // An idle miner falls from a gap of just 0.1, while a moving one is allowed 1.3 so that
        // bumps and small steps do not count as falls.
        if (m.distanceAboveFloor > 1.3f || (m.state == MinerState::idle && m.distanceAboveFloor > 0.1f))
            m.StartFalling();
        // The state is read again because the line above may have just started a fall, in which no
        // jump should begin.
        if (!m.pushObstacle && m.hasGroundContact && m.state != MinerState::falling && m.ShouldJumpOverSmallHole()) {
            m.DebugText("Try to jump over small hole");
            m.JumpIfPossibleOtherwiseTurnAround();
            return false;
        }
    } else if (s == MinerState::climbing) {
        if (MinerHost::current && MinerHost::current->levelId() == 1700 && m.pathFinder)
            m.pathFinder->MoveToNextPointOnYAxis();
    } else if (s == MinerState::waiting) {
        if (m.distanceAboveFloor > 1.3f) {
            m.DebugText("Distance above floor:" + std::to_string(m.distanceAboveFloor));
            m.StartFalling();
        }
    }
    return true;
}

// Tries one direction per step with a wide circle cast from above the feet. A blocked try only
// stores the next direction to test; a free one turns the miner or sets it walking.
void MinerPhysicsStep::Idle() {
    MinerScript& m = miner;
    m.SetAnimFloat("Speed", 0.0f);
    const glm::vec2 origin = m.rigidBody->position() + m.Up() * 1.5f;
    const glm::vec2 dir{m.dirX, m.dirY};
    const engine::RaycastHit2D hit =
        m.scene().physics().CircleCast(origin, 1.0f, dir, engine::Physics2D::kInfinity, m.footMask, m.rigidBody);
    if (MinerPhysicsRules::IdleSideBlocked(static_cast<bool>(hit), hit.distance, hit.rigidbody != nullptr)) {
        const auto probe =
            MinerPhysicsRules::AfterBlockedProbe({m.dirIndex, m.idleTries, m.checkBothSides, m.dirX, m.dirY});
        m.dirIndex = probe.dirIndex;
        m.idleTries = probe.idleTries;
        m.checkBothSides = probe.checkBothSides;
        m.dirX = probe.dirX;
        m.dirY = probe.dirY;
        // After many blocked tries a miner with a ladder climbs instead. With one try per step of
        // 0.02 s, 118 tries take about 2.4 s.
        if (m.idleTries != 2 && m.idleTries >= 118 && m.ladder) {
            m.DebugText("idleTries:" + std::to_string(m.idleTries));
            MinerClimbStep::ClimbAfterIdling(m);
        }
        return;
    }
    // Walking starts only when the figure already faces the free side: turn angle -80 with dirX -1
    // walks, 80 with dirX -1 turns first.
    if (std::fabs(m.turnAngle) > 90.0f || !SameSign(m.turnAngle, m.dirX))
        m.Turn(m.dirX);
    else
        m.StartWalking();
}

void MinerPhysicsStep::Jumping() {
    MinerScript& m = miner;
    const double since = engine::Time::time() - m.jumpTimestamp;
    if (since > 0.2) m.StopJumping();
    // Levels the figure in the air by a quarter per step: 20 degrees become 15, then 11.25.
    m.currentAngle *= 0.75f;
    m.ApplyRoll();
    // Both limits are wider than the walking one, so the jump's own arc is not taken for a fall.
    if (m.distanceAboveFloor > 3.3f && since > 0.9) m.StartFalling();
}

void MinerPhysicsStep::Sliding() {
    MinerScript& m = miner;
    m.SetAnimFloat("Speed", m.speed / m.walkSpeed);
    if (m.distanceAboveFloor > 1.3f) {
        m.StartFalling();
        return;
    }
    // The slide goes on while sideways speed holds at 80 percent of slideSpeed or more. Slower
    // than that, the miner walks, falls or waits, depending on contact and floor distance.
    if (std::fabs(m.vel.x) >= 0.8f * m.slideSpeed) return;
    m.DebugText("stop sliding");
    if (m.hasGroundContact)
        m.StartWalking();
    else if (m.distanceAboveFloor < 0.0f)
        m.StartFalling();
    else if (std::fabs(m.vel.x) < 0.21f)
        m.StartWalking();
    else
        m.DebugText("waiting for either ground contact or stop moving");
}

void MinerPhysicsStep::Falling() {
    MinerScript& m = miner;
    // Measured from where the fall began, not from the last step. Only the crash is decided here;
    // a shorter drop leaves the state alone.
    if (m.startFallPos.y - m.Position().y > 12.5f) {
        m.DebugText("Fell more than 2.5 grid-blocks --> Crashing");
        m.state = MinerState::crashing;
        m.SetAnimTrigger("startCrashing");
    }
}

void MinerPhysicsStep::Climbing() {
    // On a ladder no floor is under the foot; an angle read before the climb
    // would tilt the drive of the first steps off the ladder.
    miner.floorAngle = 0.0f;
    miner.smoothFloorAngle = 0.0f;
    MinerClimbStep(miner).Run();
}

void MinerPhysicsStep::Waiting() {
    MinerScript& m = miner;
    BombScript* bomb = m.pushedBomb.get();
    // A pushed bomb ends the wait at once, whatever time is left.
    if (!(engine::Time::time() > m.waitTimestamp) && !bomb) return;
    m.DebugText("wait is over");
    if (bomb) {
        // The miner walks away from the bomb: at x 4 with the bomb at 6, away is -2 and it turns
        // to -1. Level with the bomb, it goes right.
        const float away = m.Position().x - bomb->transform().position().x;
        m.Turn(away >= 0.0f ? 1.0f : -1.0f);
        m.StartWalking();
        return;
    }
    m.StartWalking();
    if (m.nextState == MinerState::turning) m.Turn(-m.dirX);
}
