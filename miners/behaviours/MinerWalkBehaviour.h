/*
 * Ends a miner's airborne and sliding motions as it starts walking.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerWalkBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
