#include "miners/MinerPose.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace {
// The clip lengths the animator plays (MinerAnimation).
constexpr float kWalkCycle = 0.8f;
constexpr float kClimbCycle = 1.0f;
constexpr float kTwoPi = 6.2831853f;
} // namespace

float MinerPose::Swing(const std::string& clip, float clipTime) {
    if (clip == "Walk") return walkSwing * std::sin(kTwoPi * clipTime / kWalkCycle);
    if (clip == "Climb") return climbSwing * std::sin(kTwoPi * clipTime / kClimbCycle);
    return 0.0f;
}

void MinerPose::LateUpdate() {
    // A switched-off animator leaves the legs as they are: paused, or loose
    // on a dead miner's limbs.
    if (!animator || !animator->enabled() || !leftLeg || !rightLeg) return;
    const float swing = Swing(animator->currentState(), animator->clipTime());
    // About the hip's sideways axis: in the walking yaw that swings along the way.
    leftLeg->transform().setLocalEulerAngles({swing, 0.0f, 0.0f});
    rightLeg->transform().setLocalEulerAngles({-swing, 0.0f, 0.0f});
}
