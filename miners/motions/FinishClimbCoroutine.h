#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Steps the miner off its ladder, choosing the side: a random one, away
// from the cave's edges, away from a wall, or towards its path.
class FinishClimbCoroutine : public BehaviourCoroutineBase {
public:
    explicit FinishClimbCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "FinishClimbCoroutine") {}

    static constexpr float FAR_LEFT_LIMIT = 6.1f;
    static constexpr float FAR_RIGHT_LIMIT = 33.9f;
    static constexpr float kDuration = 0.25f;
    static constexpr float kBlockedWithin = 2.6f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine FinishClimb(MinerScript& miner);
    static void ChooseSide(MinerScript& miner);
    static bool SideBlocked(MinerScript& miner);
};
