/*
 * Switches a miner's sliding state and animation flag on entry and exit.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerSlideBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
