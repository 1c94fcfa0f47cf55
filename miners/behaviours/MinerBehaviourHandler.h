#pragma once
#include <map>
#include <memory>

#include "miners/MinerState.h"
#include "miners/behaviours/MinerBehaviourBase.h"

class MinerScript;

// Starts and stops the miner's behaviours by state.
class MinerBehaviourHandler {
public:
    explicit MinerBehaviourHandler(MinerScript& miner);

    void StartBehaviour(MinerState minerState);
    void StopBehaviour(MinerState minerState);
    // Afterwards every request is ignored.
    void CleanUp();

private:
    std::map<MinerState, std::unique_ptr<MinerBehaviourBase>> minerBehavioursDictionary;
    bool cleared_ = false;
};
