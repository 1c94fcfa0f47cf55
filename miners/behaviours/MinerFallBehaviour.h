/*
 * Starts and ends a miner's fall, including its death timer.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerFallBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
