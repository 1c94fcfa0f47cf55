#pragma once
#include <map>
#include <memory>
#include <vector>

#include "miners/motions/BehaviourCoroutineBase.h"
#include "miners/motions/BehaviourTypeCoroutine.h"

class MinerScript;

// The miner's timed motions by kind; one routine object per kind.
class CoroutineHandler {
public:
    explicit CoroutineHandler(MinerScript& miner);

    void StartCoroutine(BehaviourTypeCoroutine type, const std::vector<float>& parameters);
    void StopCoroutine(BehaviourTypeCoroutine type);
    bool IsRunning(BehaviourTypeCoroutine type) const;
    void CleanUp();
    // A kind registered again replaces the motion it had.
    void Register(BehaviourTypeCoroutine type, std::unique_ptr<BehaviourCoroutineBase> routine);

private:
    std::map<BehaviourTypeCoroutine, std::unique_ptr<BehaviourCoroutineBase>> couroutinesDictionary;
    bool cleared_ = false;
};
