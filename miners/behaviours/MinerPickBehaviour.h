/*
 * Starts picking and clears up the tool when it ends.
 */
#pragma once
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerPickBehaviour : public MinerBehaviourBase {
public:
    using MinerBehaviourBase::MinerBehaviourBase;
    void StartBehaviour() override;
    void StopBehaviour() override;
};
