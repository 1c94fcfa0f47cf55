#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Turns the miner into the exit and walks it in, fading it into the dark,
// and reports the exit to the level once on the way.
class ExitCoroutine : public BehaviourCoroutineBase {
public:
    explicit ExitCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "ExitCoroutine") {}

    static constexpr float kTurnDuration = 0.5f;
    static constexpr float kWalkInDuration = 4.0f;
    static constexpr float kReportAfter = 0.6f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine Exit(MinerScript& miner);
};
