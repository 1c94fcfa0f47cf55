#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Swings the pickaxe at the rock ahead every 0.4 s until picking is stopped
// (the fifth hit breaks the rock).
class StartPickingCoroutine : public BehaviourCoroutineBase {
public:
    explicit StartPickingCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "StartPickingCoroutine") {}

    static constexpr float kHitInterval = 0.4f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine StartPicking(MinerScript& miner);
};
