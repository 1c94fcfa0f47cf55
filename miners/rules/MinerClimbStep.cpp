/*
 * Moves a climbing miner by one fixed step and decides whether the climb goes on, turns round or
 * ends. Run works in order: it places the body, then tests the ladder's ends, then asks
 * MinerLadderRules whether the way is blocked, so a miner that has arrived is not turned back by
 * what lies beyond the end.
 */
#include "miners/rules/MinerClimbStep.h"

#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerScript.h"
#include "miners/rules/LadderMarkers.h"
#include "miners/rules/MinerLadderRules.h"

void MinerClimbStep::Run() {
    MinerLadderRules rules(miner);
    engine::GameObject* ladder = miner.ladder.get();
    if (!ladder || !miner.rigidBody) {
        rules.FinishClimbing();
        return;
    }
    miner.SetAnimFloat("Speed", miner.speed / miner.walkSpeed);
    miner.SetAnimBool("isClimbing", true);
    const glm::vec2 p = miner.rigidBody->position();
    // With climbDir -1, climbSpeed 2 and a step of 0.02, y drops by 0.04.
    const float y = p.y + miner.climbDir * engine::Time::fixedDeltaTime() * miner.climbSpeed;
    miner.rigidBody->setPosition({ladder->transform().position().x, y});
    miner.currentAngle = 0.0f;
    miner.turnAngle = 0.0f;
    miner.ApplyRoll();
    miner.ApplyYaw();
    const glm::vec3 top = LadderMarkers::Top(*ladder);
    const glm::vec3 bottom = LadderMarkers::Bottom(*ladder);
    const bool pastTop = miner.climbDir > 0.0f && y > top.y;
    const bool pastBottom = miner.climbDir < 0.0f && y < bottom.y;
    // An overshoot is replaced by the end itself: y 10.1 with the top at 10 puts the miner at 10.
    if (pastTop || pastBottom) {
        const glm::vec3 end = pastTop ? top : bottom;
        miner.rigidBody->setPosition({end.x, end.y});
        rules.FinishClimbing();
        return;
    }
    // This call can also stop the climb itself and return false, in which case the direction
    // stays.
    if (rules.ImpossibleClimbing()) {
        miner.ChangeClimbDirection();
        miner.PlayClimbAnimation();
    }
}

void MinerClimbStep::ClimbAfterIdling(MinerScript& miner) {
    if (!miner.ladder || MinerLadderRules(miner).ImpossibleClimbing()) return;
    miner.lastLadder = miner.ladder;
    if (!miner.isPlayingSolution) miner.StartClimbing();
}
