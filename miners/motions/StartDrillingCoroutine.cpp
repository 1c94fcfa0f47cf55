/*
 * Moves a miner on top of its rock with a short hop, turns it, and then drills until the routine
 * is stopped from outside. StartDrilling clears competing motions, runs the timed hop, lets
 * StillOnRock confirm the footing, and then enters the hit loop. During solution playback the hop
 * leaves the position alone, and a different rock underfoot is adopted instead of ending the
 * drilling.
 */
#include "miners/motions/StartDrillingCoroutine.h"

#include "core/GJLerp.h"
#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/motions/MotionPhase.h"
#include "miners/rules/MinerToolRules.h"
#include "objects/BreakableRockScript.h"

engine::Routine StartDrillingCoroutine::GetRoutine(const std::vector<float>&) { return StartDrilling(miner); }

bool StartDrillingCoroutine::StillOnRock(MinerScript& miner) {
    const glm::vec2 from = miner.Position() + miner.Up() * 0.5f;
    const engine::RaycastHit2D hit =
        miner.scene().physics().CircleCast(from, 0.1f, {0.0f, -1.0f}, 1.0f, miner.footMask, miner.rigidBody);
    // Finding nothing underfoot counts as still on the rock; drilling ends here just when the cast
    // meets something else.
    if (!hit) return true;
    ObstacleScript* rock = hit.gameObject().GetComponentInParent<BreakableRockScript>();
    // A hit without a BreakableRockScript gives null, which still matches a miner that had no rock
    // to begin with.
    if (rock == miner.breakableRock.get()) return true;
    if (miner.isPlayingSolution) {
        miner.breakableRock = rock;
        return true;
    }
    miner.StopDrilling(false);
    return false;
}

engine::Routine StartDrillingCoroutine::StartDrilling(MinerScript& miner) {
    const float startAngle = 90.0f * miner.dirX;
    const float endAngle = 180.0f * miner.dirX;
    miner.state = MinerState::drilling;
    miner.drillCount = 0;
    // A running turn writes turnAngle and the depth offset in each step, so it would compete with
    // the hop below.
    miner.StopCoroutine(BehaviourTypeCoroutine::TURN);
    miner.StopJumping();
    miner.StopFalling();
    miner.StopSliding();
    // The drilling flag stays off during the hop and is raised after the footing check.
    miner.SetAnimBool("isDrilling", false);
    miner.SetAnimTrigger("startDrilling");
    miner.jumpX = miner.dirX;
    const glm::vec2 startPos = miner.Position();
    // Without a rock to stand on the miner drills where it is.
    glm::vec2 endPos = startPos;
    if (ObstacleScript* rock = miner.breakableRock.get(); rock && !miner.isPlayingSolution) {
        const glm::vec3 p = rock->transform().position();
        endPos = glm::vec2(p.x, p.y) + glm::vec2(0.0f, 2.5f);
    }
    miner.floorAngle = 0.0f;
    MotionPhase::Stop(miner);

    co_await MotionPhase::Steps(kDuration, [&](float t) {
        if (!miner.isPlayingSolution && miner.rigidBody)
            miner.rigidBody->setPosition(MotionPhase::HopTo(startPos, endPos, t, kDuration));
        MotionPhase::SetDepth(miner, GJLerp::EaseInQuad(glm::vec3(0.0f), MotionPhase::kDepthAxis * 3.0f, t, kDuration));
        MotionPhase::StraightenRoll(miner);
        // Yaw moves a quarter turn on from the walking pose: 90 to 180 for dirX 1, -90 to -180 for
        // dirX -1.
        miner.turnAngle = GJLerp::EaseInOut(startAngle, endAngle, t, kDuration);
        miner.ApplyYaw();
    });
    if (!miner.isPlayingSolution && miner.rigidBody) miner.rigidBody->setPosition(endPos);
    // A live miner that lost its rock has stopped drilling and falls; the
    // routine must not set the drill going again.
    if (!StillOnRock(miner)) co_return;
    miner.currentAngle = 0.0f;
    miner.turnAngle = endAngle;
    miner.ApplyRoll();
    miner.ApplyYaw();
    miner.drillCount = 0;
    miner.SetAnimBool("isDrilling", true);
    miner.DebugText("Done start drilling");
    MinerToolRules hits(miner);
    // The loop has no exit of its own. The first hit lands at once and the wait follows it, so the
    // tenth comes about 0.9 s after the first.
    while (true) {
        hits.Drill();
        co_await engine::WaitForSeconds{kHitInterval};
    }
}
