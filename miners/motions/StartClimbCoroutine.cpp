/*
 * Moves a miner from where it stands onto its ladder and then hands it over to the climbing state.
 * StartClimb ends the other motions, asks Along for the target point and the climb direction, and
 * eases position and yaw towards them step by step. The state can change while the routine is
 * suspended, so it is checked again before it becomes climbing.
 */
#include "miners/motions/StartClimbCoroutine.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/motions/MotionPhase.h"
#include "miners/rules/LadderMarkers.h"

namespace {
glm::vec3 Unit(glm::vec3 v) {
    const float len = glm::length(v);
    return len < 0.00001f ? glm::vec3(0.0f) : v / len;
}
} // namespace

// Projects p onto the ladder and divides by the ladder's length. With bottom (0,0), top (0,10) and
// p (3,4), the offset is 5 long and the cosine 0.8, so the result is 5 * 0.8 / 10 = 0.4. Points
// past either end clamp to 0 or 1.
float StartClimbCoroutine::Along(glm::vec3 p, glm::vec3 bottom, glm::vec3 top) {
    const glm::vec3 span = top - bottom;
    const glm::vec3 rel = p - bottom;
    const float spanLength = glm::length(span);
    if (spanLength < 0.00001f) return 0.0f;
    const glm::vec3 a = Unit(span);
    // When p equals bottom, Unit returns zero instead of dividing by zero, so the result is 0 and
    // not NaN.
    const glm::vec3 b = Unit(rel);
    const float cosine = a.x * b.x + a.y * b.y;
    return std::clamp(glm::length(rel) * cosine / spanLength, 0.0f, 1.0f);
}

engine::Routine StartClimbCoroutine::GetRoutine(const std::vector<float>&) { return StartClimb(miner); }

engine::Routine StartClimbCoroutine::StartClimb(MinerScript& miner) {
    miner.DebugText("Start Climb");
    miner.idleTries = 0;
    miner.StopFalling();
    miner.StopSliding();
    miner.StopPushing(false);
    if (miner.rigidBody) miner.rigidBody->setGravityScale(0.0f);
    miner.state = MinerState::startClimbing;
    miner.SetAnimBool("isClimbing", true);
    miner.jumpX = miner.dirX;
    const float startAngle = miner.dirX * 90.0f;

    const glm::vec2 startPos = miner.Position();
    glm::vec2 endPos = startPos;
    if (engine::GameObject* ladder = miner.ladder.get()) {
        const glm::vec3 bottom = LadderMarkers::Bottom(*ladder);
        const glm::vec3 top = LadderMarkers::Top(*ladder);
        const float t = Along(glm::vec3(startPos, miner.transform().position().z), bottom, top);
        // The miner heads for the farther end: 0.4 climbs up, while exactly 0.5 goes down.
        miner.climbDir = t < 0.5f ? 1.0f : -1.0f;
        endPos = glm::vec2(bottom + (top - bottom) * t);
    }
    miner.SetMinerLayer(PhysicsLayer::GetClimberLayer());
    MotionPhase::Stop(miner);

    co_await MotionPhase::Steps(kDuration, [&](float t) {
        MotionPhase::StraightenRoll(miner);
        // During solution playback the routine leaves the position alone and animates just the
        // angles.
        if (!miner.isPlayingSolution && miner.rigidBody)
            miner.rigidBody->setPosition(
                glm::vec2(GJLerp::EaseOutCubic(glm::vec3(startPos, 0.0f), glm::vec3(endPos, 0.0f), t, kDuration)));
        miner.turnAngle = GJLerp::EaseInOut(startAngle, 0.0f, t, kDuration);
        miner.ApplyYaw();
    });
    miner.currentAngle = 0.0f;
    miner.turnAngle = 0.0f;
    miner.ApplyRoll();
    miner.ApplyYaw();
    if (!miner.isPlayingSolution && miner.rigidBody) miner.rigidBody->setPosition(endPos);
    if (miner.minerSoundScript) miner.minerSoundScript->BounceSound(MaterialType::wood, 10.0f);
    if (miner.state == MinerState::startClimbing) {
        miner.DebugText("Start climbing --> climbing");
        miner.state = MinerState::climbing;
    } else {
        miner.DebugText("Start climbing --> abort climbing when jumping start");
    }
    miner.PlayClimbAnimation();
}
