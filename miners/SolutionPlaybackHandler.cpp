/*
 * Records a miner's movement as playback entries and replays them. StartPlayback freezes the body,
 * Playback places the miner from an entry and notes the recorded state in nextState, and the fixed
 * update turns a change of that state into the matching stop and start calls and drives the
 * animation. EndPlayback hands the body back to physics. lastPos serves both directions: the last
 * recorded position while recording, the position of the step before during playback.
 */
#include "miners/SolutionPlaybackHandler.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/solution/SolutionPlayback.h"
#include "core/solution/SolutionPlaybackFrame.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/SoundFrameController.h"
#include "miners/body/Ragdoll.h"
#include "miners/motions/BehaviourTypeCoroutine.h"

void SolutionPlaybackHandler::Awake() {
    Answer("StartPlayback", [this] { StartPlayback(); });
    Answer("EndPlayback", [this] { EndPlayback(); });
    Answer("PausePlaybackAnim", [this] { PausePlaybackAnim(); });
    Answer("ResumePlaybackAnim", [this] { ResumePlaybackAnim(); });
    // The cast succeeds only for the exact pointer type, here and in Playback below, where the
    // const is part of it. Another type or a null pointer is ignored.
    Answer("RecordChanges", [this](const std::any& arg) {
        if (auto* frame = std::any_cast<SolutionPlaybackFrame*>(&arg); frame && *frame) RecordChanges(**frame);
    });
    Answer("Playback", [this](const std::any& arg) {
        if (auto* entry = std::any_cast<const SolutionPlayback*>(&arg); entry && *entry) Playback(**entry);
    });
}

void SolutionPlaybackHandler::FixedUpdate() {
    if (minerScript.isPlayingSolution) FixedUpdatePlaybackSolution();
}

void SolutionPlaybackHandler::StartPlayback() {
    MinerScript& m = minerScript;
    // A second start is ignored, so it cannot reset lastPos in the middle of a playback.
    if (!m.rigidBody || m.isPlayingSolution) return;
    if (m.animator) m.animator->setEnabled(true);
    animPaused_ = false;
    // Cleared before the freeze, so no old motion is left when EndPlayback lifts the constraints.
    m.rigidBody->setVelocity({0.0f, 0.0f});
    m.rigidBody->setAngularVelocity(0.0f);
    m.rigidBody->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    if (m.ragdoll) m.ragdoll->PausePhysics(true);
    m.isPlayingSolution = true;
    // Without this the first step would measure its speed from wherever lastPos was left by
    // recording.
    m.lastPos = m.transform().position();
}

void SolutionPlaybackHandler::EndPlayback() {
    MinerScript& m = minerScript;
    // A miner that has left through the exit stays frozen and in playback.
    if (!m.isPlayingSolution || !m.rigidBody || m.hasLeftThroughExit) return;
    if (m.animator) m.animator->setEnabled(true);
    animPaused_ = false;
    // Position is free again, but rotation stays locked, so contacts cannot tip the miner over.
    m.rigidBody->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    if (m.ragdoll) m.ragdoll->PausePhysics(false);
    // The body may have gone to sleep while frozen and would then hang in place.
    m.rigidBody->WakeUp();
    m.isPlayingSolution = false;
}

void SolutionPlaybackHandler::PausePlaybackAnim() {
    MinerScript& m = minerScript;
    m.StopCoroutine(BehaviourTypeCoroutine::START_CLIMB);
    m.StopCoroutine(BehaviourTypeCoroutine::TURN);
    m.StopCoroutine(BehaviourTypeCoroutine::FINISH_CLIMB);
    // An exiting miner loses its coroutines too, but its animation runs on.
    if (m.state == MinerState::exiting) return;
    if (m.animator) m.animator->setEnabled(false);
    animPaused_ = true;
}

// A dead miner is shown by its ragdoll, so its animator is not switched on again.
void SolutionPlaybackHandler::ResumePlaybackAnim() {
    MinerScript& m = minerScript;
    if (m.state == MinerState::dead) {
        if (m.ragdoll && !m.ragdoll->isLoose()) m.ragdoll->ToggleRagdoll(true);
        m.SetAnimBool("isDead", true);
    } else if (m.animator) {
        m.animator->setEnabled(true);
    }
    animPaused_ = false;
}

void SolutionPlaybackHandler::RecordChanges(SolutionPlaybackFrame& frame) {
    MinerScript& m = minerScript;
    const glm::vec3 position = m.transform().position();
    const bool working = m.state == MinerState::drilling || m.state == MinerState::picking;
    // Small moves are skipped, but lastPos changes only with a stored entry, so slow motion adds
    // up: if minMove were 0.1, steps of 0.04 would be stored at the third. Drilling and picking
    // happen on the spot and are stored regardless.
    if (glm::distance(position, m.lastPos) < minMove && !working) return;
    SolutionPlayback entry(PlaybackItem::miner, m.index, position, m.transform().eulerAngles().z,
                           PlaybackAction::Default, static_cast<std::int32_t>(m.state));
    if (m.soundFrameController) {
        SoundFrameController& sounds = *m.soundFrameController;
        // An entry holds one sound. The slide sound goes first; a changed bounce sound keeps its
        // flag and waits for the next entry.
        SoundFrame* sample = sounds.SlideSoundFrame().changed    ? &sounds.SlideSoundFrame()
                             : sounds.BounceSoundFrame().changed ? &sounds.BounceSoundFrame()
                                                                 : nullptr;
        if (sample) {
            entry.sound = sample->savedMaterialType;
            entry.speed = sample->savedSpeed;
            sample->changed = false;
        }
    }
    frame.pList.push_back(entry);
    m.lastPos = position;
}

void SolutionPlaybackHandler::Playback(const SolutionPlayback& playback) {
    MinerScript& m = minerScript;
    // Entries for other items or other miners are passed over.
    if (playback.item != PlaybackItem::miner || playback.i != m.index) return;
    const float z = m.transform().position().z;
    m.transform().setPosition(playback.ToVector3(z));
    m.transform().setEulerAngles(playback.ToEulerAngle());
    // Transform and body get the same place and angle, so the two do not disagree at the next
    // physics step.
    if (m.rigidBody) {
        m.rigidBody->setPosition(playback.ToVector2());
        m.rigidBody->setRotation(playback.ToEulerAngle().z);
    }
    // Only noted here; the next fixed update makes the change.
    m.nextState = static_cast<MinerState>(playback.minerState);
}

// Without an animator the pause flag decides, so pausing also holds back the state changes of such
// a miner.
bool SolutionPlaybackHandler::AnimationRuns() const {
    return minerScript.animator ? minerScript.animator->enabled() : !animPaused_;
}

void SolutionPlaybackHandler::FixedUpdatePlaybackSolution() {
    MinerScript& m = minerScript;
    if (!AnimationRuns()) return;
    const glm::vec3 position = m.transform().position();
    // The frozen body has no velocity, so the speed comes from the distance moved: 0.1 in a step
    // of 0.02 gives 5.
    const float stepSpeed = glm::distance(position, m.lastPos) / engine::Time::fixedDeltaTime();
    m.speed = stepSpeed;
    if (m.state != m.nextState) {
        m.DebugText("playback " + MinerStateName(m.state) + " --> " + MinerStateName(m.nextState));
        // A refusal ends the step with state and lastPos unchanged, so the change is tried again
        // in the next one.
        if (!LeaveState()) return;
        EnterState();
        // Set after the stop and start calls, so the recorded state holds whatever they assigned.
        m.state = m.nextState;
    }
    Animate(stepSpeed);
    m.lastPos = m.transform().position();
}

bool SolutionPlaybackHandler::LeaveState() {
    MinerScript& m = minerScript;
    switch (m.state) {
    case MinerState::pushing: m.StopPushing(false); break;
    case MinerState::sliding: m.StopSliding(); break;
    case MinerState::falling: m.StopFalling(); break;
    case MinerState::climbing:
        // Exact: the recorded climb keeps x until the miner steps off.
        if (m.transform().position().x == m.lastPos.x) return false;
        m.StopClimbing();
        break;
    case MinerState::drilling: m.StopDrilling(false); break;
    case MinerState::picking: m.StopPicking(); break;
    default: break;
    }
    return true;
}

// States not listed, such as idle and climbing, need no start call and are simply assigned by the
// caller.
void SolutionPlaybackHandler::EnterState() {
    MinerScript& m = minerScript;
    switch (m.nextState) {
    case MinerState::walking: m.StartWalking(); break;
    case MinerState::pushing: m.StartPushing(); break;
    case MinerState::jumping: m.StartJumping(); break;
    case MinerState::sliding: m.StartSliding(); break;
    case MinerState::falling: m.StartFalling(); break;
    case MinerState::exiting: m.StartExit(); break;
    case MinerState::dead: m.StartDead(); break;
    case MinerState::drilling: m.StartDrilling(); break;
    case MinerState::picking: m.StartPicking(); break;
    case MinerState::startClimbing: m.StartClimbing(); break;
    default: break;
    }
}

void SolutionPlaybackHandler::Animate(float stepSpeed) {
    MinerScript& m = minerScript;
    const MinerState s = m.state;
    if (s == MinerState::pushing)
        m.SetAnimTrigger("startPushing");
    else
        m.SetAnimTrigger("finishPushing");
    m.SetAnimBool("isFalling", s == MinerState::falling);
    // Avoids dividing by a walkSpeed of zero.
    const float walk = m.walkSpeed > 0.0f ? m.walkSpeed : 1.0f;
    switch (s) {
    case MinerState::idle: m.SetAnimFloat("Speed", 0.0f); break;
    case MinerState::walking:
    // Walking has the same floor of 0.75 as in live play, while sliding and climbing use the plain
    // ratio: 2 at a walk speed of 4 gives 0.75 here with a factor of 1, but 0.5 there.
    case MinerState::pushing: m.SetAnimFloat("Speed", std::max(0.75f, stepSpeed / walk * m.walkingSpeedFactor)); break;
    case MinerState::sliding:
    case MinerState::climbing: m.SetAnimFloat("Speed", stepSpeed / walk); break;
    case MinerState::exiting: m.SetAnimFloat("Speed", m.walkSpeed); break;
    default: break;
    }
}
