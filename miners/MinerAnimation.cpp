#include "miners/MinerAnimation.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Time.h"
#include "miners/MinerScript.h"

namespace {

struct OneShot {
    const char* trigger;
    const char* clip;
};

// Triggers whose clips carry events; the others only shape the pose.
constexpr OneShot kOneShots[] = {
    {"startWinning", "Celebrate"}, {"stopPushing", "GiveUp"},  {"Pick", "PickHit"},
    {"Drill", "DrillHit"},         {"startCrashing", "Crash"},
};

constexpr const char* kWalk = "Walk";
constexpr const char* kClimb = "Climb";
constexpr const char* kIdle = "Idle";
constexpr const char* kDeath = "Death";
constexpr const char* kMonsterDeath = "MonsterDeath";

} // namespace

void MinerAnimation::AddClips(engine::Animator& animator) {
    // Two footsteps a cycle; at "Speed" 1 (walking speed) a step each 0.4 s.
    animator.AddClip({kWalk, 0.8f, true, {{0.2f, "StepLeft"}, {0.6f, "StepRight"}}});
    animator.AddClip({kClimb, 1.0f, true, {{0.25f, "ClimbLeft"}, {0.75f, "ClimbRight"}}});
    animator.AddClip({"Celebrate", 0.9f, false, {{0.1f, "Win"}}});
    animator.AddClip({"GiveUp", 0.5f, false, {{0.05f, "GiveUp"}}});
    animator.AddClip({"PickHit", 0.3f, false, {{0.0f, "Pick"}}});
    animator.AddClip({"DrillHit", 0.1f, false, {{0.0f, "Drill"}}});
    // A crash that has met nothing for as long as a deadly fall lasts ends
    // the miner anyway (the fall's own death came first unless it was called off).
    animator.AddClip({"Crash", 5.0f, false, {{5.0f, "StartDead"}}});
    animator.AddClip({kDeath, 0.5f, false, {}});
    // A dead monster's body stops blocking the miners once it has fallen.
    animator.AddClip({kMonsterDeath, 0.5f, false, {{0.5f, "RemoveMonsterColliders"}}});
}

const char* MinerAnimation::StateClip(float& rate) const {
    rate = 1.0f;
    if (miner->state == MinerState::dead) return miner->isMonster ? kMonsterDeath : kDeath;
    if (miner->state == MinerState::walking || miner->state == MinerState::pushing) {
        rate = animator->GetFloat("Speed");
        return kWalk;
    }
    if (miner->state == MinerState::climbing && animator->GetBool("isClimbing")) {
        rate = std::fabs(animator->GetFloat("ClimbDir"));
        return kClimb;
    }
    return kIdle;
}

void MinerAnimation::FixedUpdate() {
    if (!miner || !animator || !animator->enabled()) return;
    for (const OneShot& shot : kOneShots)
        if (animator->ConsumeTrigger(shot.trigger)) animator->Play(shot.clip, true);
    float rate = 1.0f;
    const char* clip = StateClip(rate);
    // A one-shot clip plays to its end, unless death interrupts it.
    bool oneShot = false;
    for (const OneShot& shot : kOneShots) oneShot = oneShot || animator->IsInState(shot.clip);
    const bool dead = clip == kDeath || clip == kMonsterDeath;
    if (dead || !oneShot || animator->clipEnded()) animator->Play(clip);
    if (animator->currentState() != clip) rate = 1.0f;
    animator->Advance(engine::Time::fixedDeltaTime() * rate);
}
