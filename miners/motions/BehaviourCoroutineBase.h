#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"

class MinerScript;

// One kind of timed motion of a miner. The routine runs on the miner's
// component, so it is paused with the miner and ends with its object.
class BehaviourCoroutineBase {
public:
    BehaviourCoroutineBase(MinerScript& miner, std::string className);
    virtual ~BehaviourCoroutineBase() = default;
    BehaviourCoroutineBase(const BehaviourCoroutineBase&) = delete;
    BehaviourCoroutineBase& operator=(const BehaviourCoroutineBase&) = delete;

    void StartCoroutine(const std::vector<float>& parameters);
    void StopCoroutine();
    bool IsRunning() const;

protected:
    // A kind with no motion of its own waits one frame and ends.
    virtual engine::Routine GetRoutine(const std::vector<float>& parameters);

    MinerScript& miner;

private:
    std::string className_;
    engine::RoutineHandle coroutineHandle;
};
