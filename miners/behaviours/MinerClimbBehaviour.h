/*
 * Starts and stops the coroutines that carry a miner's climb.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerClimbBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
