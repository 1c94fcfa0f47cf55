#pragma once
#include <memory>

#include "miners/motions/BehaviourCoroutineBase.h"
#include "miners/motions/BehaviourTypeCoroutine.h"

class MinerScript;

// Makes the routine object of each kind of timed motion.
class MinerMotions {
public:
    static std::unique_ptr<BehaviourCoroutineBase> Create(BehaviourTypeCoroutine type, MinerScript& miner);
};
