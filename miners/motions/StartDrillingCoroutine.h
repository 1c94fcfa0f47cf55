#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Sets the jackhammer onto the rock below and hits it every 0.1 s until the
// drill is stopped (the tenth hit breaks the rock).
class StartDrillingCoroutine : public BehaviourCoroutineBase {
public:
    explicit StartDrillingCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "StartDrillingCoroutine") {}

    static constexpr float kDuration = 0.4f;
    static constexpr float kHitInterval = 0.1f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine StartDrilling(MinerScript& miner);
    // False when the miner no longer stands on its rock and stopped drilling.
    static bool StillOnRock(MinerScript& miner);
};
