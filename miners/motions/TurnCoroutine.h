#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Turns the miner round in 0.3 s; after a push it gave up on, it first
// faces into the room (0.3 s), waits 0.5 s and then turns on (0.3 s).
class TurnCoroutine : public BehaviourCoroutineBase {
public:
    explicit TurnCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "TurnCoroutine") {}

    static constexpr float kDuration = 0.3f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine Turn(MinerScript& miner, int dir);
    static engine::Routine Phase(MinerScript& miner, float startAngle, float endAngle, float startDepth,
                                 float endDepth);
};
