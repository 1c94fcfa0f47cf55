/*
 * Gives the motions a shared physics-step timer and small helpers that move, straighten or halt
 * the miner.
 */
#include "miners/motions/MotionPhase.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"

engine::Routine MotionPhase::Steps(float duration, Body body) {
    float elapsed = 0.0f;
    body(elapsed);
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        elapsed = std::min(duration, elapsed + engine::Time::fixedDeltaTime());
        // With duration 0.25 and a step of 0.1 the body runs at 0, 0.1 and 0.2; the clamped 0.25
        // ends the loop without a call.
        if (elapsed >= duration) break;
        body(elapsed);
    }
}

void MotionPhase::StraightenRoll(MinerScript& miner) {
    // A roll of 10 goes to 7, then 4.9, and only nears 0, so callers set it to 0 afterwards.
    miner.currentAngle += (0.0f - miner.currentAngle) * 0.3f;
    miner.ApplyRoll();
}

glm::vec2 MotionPhase::HopTo(glm::vec2 start, glm::vec2 end, float elapsed, float duration) {
    const float x = GJLerp::LinearTween(start.x, end.x, elapsed, duration);
    // At a quarter of the duration the eased time is 0.5; from half on it is clamped to 1 and y
    // stays at its end.
    const float y = GJLerp::EaseInCubic(start.y, end.y, std::clamp(2.0f * elapsed / duration, 0.0f, 1.0f), 1.0f);
    return {x, y};
}

void MotionPhase::SetDepth(MinerScript& miner, glm::vec3 localPosition) {
    if (miner.rotateZObject) miner.rotateZObject->transform().setLocalPosition(localPosition);
}

void MotionPhase::Stop(MinerScript& miner) {
    if (!miner.rigidBody) return;
    miner.rigidBody->setVelocity({0.0f, 0.0f});
}
