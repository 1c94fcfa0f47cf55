#pragma once

class MinerScript;

// What a miner does on entering and leaving one state.
class MinerBehaviourBase {
public:
    explicit MinerBehaviourBase(MinerScript& miner) : minerScript(miner) {}
    virtual ~MinerBehaviourBase() = default;
    MinerBehaviourBase(const MinerBehaviourBase&) = delete;
    MinerBehaviourBase& operator=(const MinerBehaviourBase&) = delete;

    virtual void StartBehaviour() = 0;
    virtual void StopBehaviour() = 0;

protected:
    MinerScript& minerScript;
};
