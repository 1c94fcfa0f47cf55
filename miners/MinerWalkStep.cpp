/*
 * Moves a walking or pushing miner by one step and decides when it slides, jumps, turns, picks a
 * rock or slows down. Run sets the order: a push that has ended takes the whole step, otherwise
 * the drive force, the body probe, the foot probe and the look-ahead follow. Drive and BodyProbe
 * can end the step early by returning false. The results live in the MinerScript, whose counters
 * stoppedFrames, walkingBackwardsFrames and tooSteep carry over between steps, so a short stall or
 * a few steep steps are tolerated.
 */
#include "miners/MinerWalkStep.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerPhysicsRules.h"
#include "miners/MinerScript.h"
#include "miners/ObjectCollisionController.h"
#include "objects/BreakableRockScript.h"
#include "objects/ObstacleScript.h"

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr glm::vec2 kUp{0.0f, 1.0f};

// Gives zero for a vector too short to have a direction, so nothing is divided by a length near
// zero.
glm::vec2 Normalised(glm::vec2 v) {
    const float len = glm::length(v);
    return len <= 0.00001f ? glm::vec2(0.0f) : v / len;
}

glm::vec2 BodyPos(const MinerScript& m) {
    const glm::vec3 p = m.bodyCollider ? m.bodyCollider->transform().position() : glm::vec3(m.Position(), 0.0f);
    return {p.x, p.y};
}

// Null both for a missing rigidbody and for a body that is no obstacle; the probes test the
// rigidbody first to tell the two apart.
ObstacleScript* ObstacleOf(const engine::Rigidbody2D* rb) {
    return rb ? rb->gameObject().GetComponent<ObstacleScript>() : nullptr;
}

bool HasTool(const MinerScript& m) { return m.toolType != ToolType::none; }
bool HasPickaxe(const MinerScript& m) { return m.toolType == ToolType::pickaxe || m.toolType == ToolType::both; }
} // namespace

void MinerWalkStep::Run() {
    MinerScript& m = miner;
    if (PushEnded()) return;
    // The reaction to walking: what the miner stands on gets a force against the miner's own
    // velocity. At a velocity of (2, 0) that is (-6, 0).
    if (engine::Rigidbody2D* below = m.walkingOnObstacle.get())
        below->AddForceAtPosition(-3.0f * glm::vec2(m.vel), m.Position());
    // The floor of 0.75 keeps the legs moving when the miner is held up.
    m.SetAnimFloat("Speed", std::max(0.75f, m.speed / m.walkSpeed * m.walkingSpeedFactor));
    // Set before Drive and FootProbe, which rely on it. An angle of exactly 0 counts as facing
    // right.
    m.dirX = m.turnAngle >= 0.0f ? 1.0f : -1.0f;
    // Without ground contact no force is added, but the probes below still run.
    if (m.hasGroundContact && !Drive()) return;
    // Counts steps in a row with a horizontal speed below 0.2; one faster step resets it.
    // FootProbe reacts above 10, the check below above 30.
    m.stoppedFrames = std::fabs(m.vel.x) < 0.2f ? m.stoppedFrames + 1 : 0;
    if (!BodyProbe()) return;
    FootProbe();
    if (m.stoppedFrames > 30) {
        m.DebugText("no foot hit, StoppedFrames>30, jump if possible otherwise turn around");
        m.JumpIfPossibleOtherwiseTurnAround();
    }
    // The calls above may have changed the state, so it is tested only now. A pushing miner does
    // not look ahead.
    if (m.state == MinerState::walking) LookAhead();
}

// A seesaw is judged by the time since the last contact, as its parts swing; other props by
// falling away or by their distance from the miner.
bool MinerWalkStep::PushEnded() {
    MinerScript& m = miner;
    ObstacleScript* o = m.pushObstacle.get();
    if (!o) return false;
    if (o->kind() != ObstacleType::SeeSaw) {
        const float dist = glm::distance(m.transform().position(), o->transform().position());
        if (DroppedAway(*o)) {
            m.DebugText("stop pushing, " + o->name() + " dropped off the edge");
        } else {
            // distToPushBody was measured when the push began. Begun at 2.0, the push goes on
            // while the distance stays between 1.5 and 2.5.
            if (std::fabs(dist - m.distToPushBody) <= 0.5f) return false;
            m.DebugText("stop pushing with:" + o->name() + " dist1:" + std::to_string(m.distToPushBody) +
                        " dist2:" + std::to_string(dist));
        }
    } else {
        // OnCollisionStay renews pushTimestamp while the miner touches a door, so a break in
        // contact of up to half a second does not end the push.
        if (!(engine::Time::time() - m.pushTimestamp > 0.5)) return false;
        m.DebugText("stop pushing after 0.5s");
    }
    m.StopPushing(true);
    return true;
}

bool MinerWalkStep::DroppedAway(const ObstacleScript& pushed) const {
    // Pushed along a floor or down a slope the prop moves with the miner; one
    // that sinks faster than the miner has lost its floor, and the miner
    // stays at the edge instead of being carried over it by its own push.
    return pushed.rigidBody && pushed.rigidBody->velocity().y - miner.vel.y < -kDropSpeed;
}

// The checks that can end the step come before the force, so a miner that starts to slide or turns
// at a steep slope gets no drive in that step.
bool MinerWalkStep::Drive() {
    MinerScript& m = miner;
    const bool facingRight = m.turnAngle >= 0.0f;
    // A negative angle falls away to the right, so both cases mean more than 25 degrees downhill
    // in the walking direction. A miner no faster than slideSpeed walks down instead.
    if (((facingRight && m.smoothFloorAngle < -25.0f) || (m.dirX < 0.0f && m.smoothFloorAngle > 25.0f)) &&
        m.speed > m.slideSpeed) {
        m.StartSliding();
        m.DebugText("walking --> sliding (hasGroundContact)");
        return false;
    }
    m.StopSliding();
    if ((m.dirX > 0.0f && m.smoothFloorAngle >= 60.0f) || (m.dirX < 0.0f && m.smoothFloorAngle <= -60.0f)) {
        m.DebugText("Too high angle, jump if possible otherwise turn around");
        m.JumpIfPossibleOtherwiseTurnAround();
        return false;
    }
    // Being carried against the facing direction has to last more than 12 steps before the miner
    // reacts. For a second after pushTimestamp it does not react, but the count goes on.
    if (m.vel.x * m.dirX < 0.0f && std::fabs(m.vel.x) > 1.0f) {
        m.walkingBackwardsFrames += 1;
        if (m.walkingBackwardsFrames > 12 && !(engine::Time::time() - m.pushTimestamp < 1.0)) {
            m.DebugText("Walking backwars, jump if possible otherwise turn around");
            m.JumpIfPossibleOtherwiseTurnAround();
            return false;
        }
    } else {
        m.walkingBackwardsFrames = 0;
    }
    const float v = glm::length(m.vel);
    const float s = m.walkSpeed * m.walkingSpeedFactor;
    bool steepTurn = false;
    // Below a tenth of the wanted speed tooSteep is neither raised nor reset, so standing still on
    // a slope does not change the count.
    if (v >= 0.1f * s) {
        if (std::fabs(m.currentAngle) > 60.0f) {
            m.tooSteep += 1;
            if (m.tooSteep > 8) {
                m.DebugText("too steep");
                m.Turn(-m.dirX);
                // Unlike the cases above, this turn does not end the step; DriveForce is told of
                // it instead.
                steepTurn = true;
            }
        } else {
            m.tooSteep = 0;
        }
    }
    m.rigidBody->AddForce(
        MinerPhysicsRules::DriveForce(m.dirX, m.floorAngle, v, s, steepTurn, m.walkingOnObstacle.get() != nullptr));
    return true;
}

// Casts a circle forwards and slightly upwards. A hit without a rigidbody is fixed ground or rock,
// one with a rigidbody is a prop or another body, and the two follow different rules. Turning
// still returns true, so the foot probe runs as well.
bool MinerWalkStep::BodyProbe() {
    MinerScript& m = miner;
    const glm::vec2 F = m.Forward();
    const glm::vec2 origin = BodyPos(m) + kUp * 0.5f + F * 0.5f;
    const engine::RaycastHit2D hit = m.scene().physics().CircleCast(
        origin, 1.0f, Normalised(F + kUp * 0.4f), engine::Physics2D::kInfinity, m.footMask, m.rigidBody);
    if (!hit) return true;
    if (!hit.rigidbody) {
        // A miner with a tool may come closer to a breakable rock before it turns. At 0.7 from the
        // rock one with only a jackhammer walks on, while one without a tool turns.
        float limit = 1.0f;
        auto* rock = hit.gameObject().GetComponent<BreakableRockScript>();
        if (rock && HasTool(m) && m.state != MinerState::picking) {
            if (hit.distance < 1.0f && HasPickaxe(m)) {
                // A miner with a pickaxe does not turn at the rock: it picks
                // it as soon as the contact rules let it.
                m.breakableRock = rock;
                // CanPickRock reads breakableRock, so the rock has to be stored first. If it
                // refuses, the step ends all the same.
                if (m.objectCollisionController->CanPickRock()) m.StartPicking();
                return false;
            }
            limit = 0.5f;
        }
        if (hit.distance < limit) {
            m.DebugText("Body hit -  jump if possible otherwise turn around");
            m.JumpIfPossibleOtherwiseTurnAround();
        }
        return true;
    }
    ObstacleScript* o = ObstacleOf(hit.rigidbody);
    // A pushable prop is left alone here, because the push begins on contact in
    // StartPushIfPushable.
    if (o && !o->pushable && hit.distance < 1.0f) {
        m.DebugText("Body hit with " + hit.name() + ", jump if possible otherwise turn around");
        m.JumpIfPossibleOtherwiseTurnAround();
    }
    return true;
}

void MinerWalkStep::FootProbe() {
    MinerScript& m = miner;
    const float a = m.floorAngle * kDegToRad;
    // The probe follows the floor. At 30 degrees f is about (0.35, 0.2) facing right and (-0.35,
    // -0.2) facing left, so it rises or sinks with the slope.
    const glm::vec2 f = m.dirX * 0.4f * glm::vec2(std::cos(a), std::sin(a));
    const glm::vec2 origin = BodyPos(m) + kUp * 0.35f + f;
    const engine::RaycastHit2D hit = m.scene().physics().CircleCast(origin, 1.6f, f, 0.2f, m.footMask, m.rigidBody);
    if (!hit) return;
    // The wide probe may start overlapping a wall at the miner's back; that
    // touch says nothing about the way ahead, and taking it for a wall turned
    // a miner that had just turned away from a wall back into it, for good.
    if (hit.distance <= 0.0f && OverlapsHalf(origin, -f) && !OverlapsHalf(origin, f)) return;
    if (hit.rigidbody) {
        ObstacleScript* o = ObstacleOf(hit.rigidbody);
        // Obstacles are settled here and do not reach the wall checks below; a pushable one is
        // left for the body contact.
        if (o) {
            if (!o->pushable && hit.distance < 0.3f) {
                m.DebugText("FootHit hit with " + hit.name() + ", jump if possible otherwise turn around");
                m.JumpIfPossibleOtherwiseTurnAround();
            }
            return;
        }
        const std::string& name = hit.rigidbody->gameObject().name;
        if ((name == "Door" || name == "SeeSaw") && !m.pushObstacle && hit.distance < 0.3f && name == "Door") {
            const glm::vec3 up = hit.rigidbody->transform().up();
            // A door whose up axis is within about 53 degrees of the vertical bars the way; one
            // tipped further does not turn the miner.
            if (std::fabs(up.x) < 0.8f) {
                m.DebugText("FootHit hit with " + name + ", jump if possible otherwise turn around");
                m.JumpIfPossibleOtherwiseTurnAround();
            }
        }
        return;
    }
    // For fixed ground, a long stall is enough to turn. Otherwise the surface must face the miner:
    // with Forward (1, 0) a wall normal (-1, 0) gives -1 and counts, a floor normal (0, 1) gives 0
    // and does not.
    if (m.stoppedFrames > 10) {
        m.DebugText("StoppedFrames>10, jump if possible otherwise turn around");
        m.JumpIfPossibleOtherwiseTurnAround();
    } else if (glm::dot(hit.normal, m.Forward()) < -0.3f) {
        m.DebugText("FootHit hit with " + hit.name() + ", jump if possible otherwise turn around");
        m.JumpIfPossibleOtherwiseTurnAround();
    }
}

// The smaller circle has half the probe's radius and is shifted by as much, so it reaches from the
// probe's centre to its rim on that side.
bool MinerWalkStep::OverlapsHalf(glm::vec2 origin, glm::vec2 towards) const {
    const glm::vec2 centre = origin + Normalised(towards) * kHalfProbe;
    return miner.scene().physics().OverlapCircle(centre, kHalfProbe, miner.footMask) != nullptr;
}

void MinerWalkStep::LookAhead() {
    MinerScript& m = miner;
    const glm::vec2 d = Normalised(m.Forward());
    // A monster turns away from a miner close ahead; the rules for slowing down below are for
    // ordinary miners.
    if (m.isMonster) {
        if (m.CheckIfAnotherMinerIsAheadOfMe(d, 2.0f)) m.Turn(-m.dirX);
        return;
    }
    if (!m.CheckIfAnotherMinerIsAheadOfMe(d, 5.0f)) return;
    MinerScript* other = m.anotherMiner.get();
    if (!other) return;
    const bool sameFacing = other->dirX == m.dirX;
    switch (other->state) {
    case MinerState::pushing:
    case MinerState::turning:
        if (!sameFacing) {
            m.DebugText("hit a miner turning -->  slow down ");
            m.ScaleVelocity(0.8f);
        } else {
            m.DebugText("hit a miner turning towards me --> turn ");
            m.ScaleVelocity(0.5f);
            m.Turn(-m.dirX);
        }
        break;
    case MinerState::walking: {
        if (!sameFacing) break;
        const float dx = other->Position().x - m.Position().x;
        const float dist = glm::distance(other->Position(), m.Position());
        // Closer than 2.8, index and x offset decide who yields. With index 1 and another miner of
        // index 2 at dx 2, this one slows down.
        if (dist > 2.8f) {
            m.DebugText("keep waking same dir");
        } else if ((other->index < m.index && dx < -1.0f) || (m.index < other->index && dx < 2.8f)) {
            m.DebugText("hit miner too close: " + std::to_string(dx) + " Slow down");
            m.ScaleVelocity(0.8f);
        } else {
            m.DebugText("hit a miner too close " + std::to_string(dx) + " -->  do nothing because I have precedence");
        }
        break;
    }
    default: m.DebugText("hit a miner that was " + MinerStateName(other->state)); break;
    }
}
