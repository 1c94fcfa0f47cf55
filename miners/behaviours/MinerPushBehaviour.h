/*
 * Ties a miner's pushing state to the obstacle it pushes.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerPushBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
