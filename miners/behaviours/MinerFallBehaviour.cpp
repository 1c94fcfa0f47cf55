/*
 * Puts a miner into falling after ending its other motions, and on the way out turns it towards
 * its direction of travel. Outside a played solution, a fall of five seconds kills the miner
 * unless the stop cancels the timer.
 */
#include "miners/behaviours/MinerFallBehaviour.h"

#include <cmath>

#include "core/Logger.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"

void MinerFallBehaviour::StartBehaviour() {
    MinerScript& m = minerScript;
    // A repeated request must not restart the death timer or move startFallPos.
    if (m.state == MinerState::falling) return;
    if (!m.isPlayingSolution) m.Invoke(MinerScript::kFallDeath, 5.0f, [&m] { m.StartDead(); });
    m.idleTries = 0;
    m.StopJumping();
    m.StopClimbing();
    m.StopSliding();
    m.StopPushing(m.willWaitDuringPush);
    m.SetAnimBool("isFalling", true);
    // A dead miner has its other motions ended but keeps its state.
    if (m.state == MinerState::dead) return;
    m.SetMinerLayer(PhysicsLayer::GetLayer(m.layerName));
    m.DebugText(" --> Falling");
    m.startFallPos = glm::vec3(m.Position(), 0.0f);
    m.state = MinerState::falling;
    if (m.rigidBody) m.rigidBody->setGravityScale(1.0f);
}

void MinerFallBehaviour::StopBehaviour() {
    MinerScript& m = minerScript;
    m.CancelInvoke(MinerScript::kFallDeath);
    m.stunned = 0;
    if (m.state == MinerState::drilling) return;
    if (m.state == MinerState::falling || m.state == MinerState::crashing) {
        m.DebugText("stop falling from " + MinerStateName(m.state));
        m.SetAnimBool("isFalling", false);
    }
    const bool yawPositive = m.turnAngle >= 0.0f;
    const bool dirPositive = m.dirX >= 0.0f;
    // Turns when the yaw is past 90 or on the wrong side: yaw 80 with dirX -1 turns, yaw 80 with
    // dirX 1 does not.
    if (std::fabs(m.turnAngle) > 90.0f || yawPositive != dirPositive) {
        m.DebugText("turn:" + std::to_string(m.dirX));
        m.Turn(m.dirX);
    }
}
