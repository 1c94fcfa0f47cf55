#include "miners/GameStateHandler.h"

#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/body/Ragdoll.h"

// The body is frozen rather than made kinematic so that its contacts stay
// and a paused miner resting on the floor does not "land" again on resume.
// Its delayed calls and routines are frozen too: a fall must not kill the
// miner while the shop is open.
void GameStateHandler::Pause() {
    engine::Rigidbody2D* rb = miner.rigidBody;
    if (!rb) return;
    if (miner.paused) {
        Logger::Log("already paused");
        return;
    }
    if (miner.state != MinerState::exiting && miner.animator) miner.animator->setEnabled(false);
    rb->setVelocity({0.0f, 0.0f});
    rb->setAngularVelocity(0.0f);
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    if (miner.ragdoll) miner.ragdoll->PausePhysics(true);
    miner.SetTimersPaused(true);
    miner.paused = true;
}

void GameStateHandler::Resume() {
    engine::Rigidbody2D* rb = miner.rigidBody;
    if (!rb) return;
    if (!miner.paused) {
        Logger::Log("not paused");
        return;
    }
    if (miner.hasLeftThroughExit) return;
    if (miner.animator) miner.animator->setEnabled(true);
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    if (miner.ragdoll) miner.ragdoll->PausePhysics(false);
    rb->WakeUp();
    miner.SetTimersPaused(false);
    miner.paused = false;
}
