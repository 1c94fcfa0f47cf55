/*
 * Rotates a miner to face the other way by easing yaw and depth together in physics steps. Turn
 * works out the angles and runs Phase once, or twice with a pause between when giveUp is set. It
 * then clears giveUp and starts walking, provided no other state has replaced turning in the
 * meantime.
 */
#include "miners/motions/TurnCoroutine.h"

#include "core/GJLerp.h"
#include "core/GJMath.h"
#include "engine/Time.h"
#include "miners/MinerScript.h"

engine::Routine TurnCoroutine::GetRoutine(const std::vector<float>& parameters) {
    // A missing parameter or zero counts as a turn to the right.
    const int dir = (!parameters.empty() && parameters[0] < 0.0f) ? -1 : 1;
    return Turn(miner, dir);
}

engine::Routine TurnCoroutine::Phase(MinerScript& miner, float startAngle, float endAngle, float startDepth,
                                     float endDepth) {
    float elapsed = 0.0f;
    while (elapsed < kDuration) {
        miner.turnAngle = GJLerp::EaseInOut(startAngle, endAngle, elapsed, kDuration);
        miner.ApplyYaw();
        miner.offsetZ = GJLerp::EaseInOut(startDepth, endDepth, elapsed, kDuration);
        miner.ApplyDepth();
        // Speed is zeroed again in each step, so a value set elsewhere between steps does not
        // last.
        miner.speed = 0.0f;
        co_await engine::WaitForFixedUpdate{};
        elapsed = std::min(kDuration, elapsed + engine::Time::fixedDeltaTime());
    }
    // The loop's last eased value is taken before kDuration is reached, so the exact end pose is
    // written here.
    miner.turnAngle = endAngle;
    miner.offsetZ = endDepth;
    miner.ApplyYaw();
    miner.ApplyDepth();
}

engine::Routine TurnCoroutine::Turn(MinerScript& miner, int dir) {
    miner.state = MinerState::turning;
    const float startAngle = miner.turnAngle;
    const float startDepth = miner.dirX;
    float endAngle = 0.0f;
    float endDepth = 0.0f;
    if (miner.giveUp) {
        endAngle = miner.turnAngle >= 0.0f ? 180.0f : -180.0f;
        endDepth = miner.dirX;
    } else {
        endAngle = static_cast<float>(dir) * 90.0f;
        endDepth = -miner.dirX;
    }
    // The new direction is set before the phase runs, so code that reads dirX during the turn
    // already sees it.
    miner.dirX = endAngle >= 0.0f ? 1.0f : -1.0f;
    co_await Phase(miner, startAngle, endAngle, startDepth, endDepth);
    if (miner.giveUp) {
        co_await engine::WaitForSeconds{0.5f};
        // 180 and -180 are the same pose: go on from the far side.
        const float from = -miner.turnAngle;
        // Example with dir -1: the first phase ended at 180, so this one runs from -180 to -180 +
        // 90 = -90, and the depth goes from 1 to -1.
        const float to = -miner.turnAngle - static_cast<float>(dir) * 90.0f;
        const float depth = to >= 0.0f ? 1.0f : -1.0f;
        const float fromDepth = miner.dirX;
        miner.dirX = depth;
        co_await Phase(miner, from, to, fromDepth, depth);
        endAngle = to;
    }
    miner.giveUp = false;
    miner.turnAngle = GJMath::FixAngle(endAngle);
    miner.ApplyYaw();
    miner.dirX = miner.turnAngle >= 0.0f ? 1.0f : -1.0f;
    miner.ApplyDepth();
    if (miner.state == MinerState::turning) {
        miner.DebugText("turning completed: state:" + MinerStateName(miner.state));
        miner.StartWalking();
    } else {
        miner.DebugText("turning aborted by state:" + MinerStateName(miner.state));
    }
}
