#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// A miner caught by fire or lava: flames, a quick darkening, then the body
// dissolves and the miner's object is switched off (1.25 s in all).
class BurnCoroutine : public BehaviourCoroutineBase {
public:
    explicit BurnCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "BurnCoroutine") {}

    static constexpr float kDarkenDuration = 0.25f;
    static constexpr float kDissolveDuration = 1.0f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine Burn(MinerScript& miner);
};
