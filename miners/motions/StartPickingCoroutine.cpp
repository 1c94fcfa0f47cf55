/*
 * Puts a miner into the picking state, sets it upright at once without a timed phase, and then
 * swings in a loop that ends when the routine is stopped from outside.
 */
#include "miners/motions/StartPickingCoroutine.h"

#include "miners/MinerScript.h"
#include "miners/motions/MotionPhase.h"
#include "miners/rules/MinerToolRules.h"

engine::Routine StartPickingCoroutine::GetRoutine(const std::vector<float>&) { return StartPicking(miner); }

engine::Routine StartPickingCoroutine::StartPicking(MinerScript& miner) {
    miner.state = MinerState::picking;
    miner.StopJumping();
    miner.StopFalling();
    miner.StopSliding();
    miner.floorAngle = 0.0f;
    MotionPhase::Stop(miner);
    miner.currentAngle = 0.0f;
    miner.ApplyRoll();
    miner.ApplyYaw();
    miner.SetAnimBool("isPicking", true);
    miner.pickCount = 0;
    MinerToolRules hits(miner);
    // The first swing comes before any wait, so the fifth lands about 1.6 s after it.
    while (true) {
        hits.Pick();
        co_await engine::WaitForSeconds{kHitInterval};
    }
}
