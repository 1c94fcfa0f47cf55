#pragma once
#include "miners/motions/BehaviourCoroutineBase.h"

// Hops the miner onto the exit's spot and turns it to face the room, then
// hands over to the walk into the exit.
class CelebrateCoroutine : public BehaviourCoroutineBase {
public:
    explicit CelebrateCoroutine(MinerScript& miner) : BehaviourCoroutineBase(miner, "CeleberateCoroutine") {}

    static constexpr float kDuration = 0.4f;
    static constexpr float kPause = 0.25f;

protected:
    engine::Routine GetRoutine(const std::vector<float>& parameters) override;

private:
    static engine::Routine Celebrate(MinerScript& miner);
};
