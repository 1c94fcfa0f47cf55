#pragma once

class MinerScript;

// The per-step rule of a walking or pushing miner: push end, drive, probes
// ahead and the look-ahead for other miners.
class MinerWalkStep {
public:
    explicit MinerWalkStep(MinerScript& miner) : miner(miner) {}
    void Run();

private:
    bool PushEnded();
    // False when the step ends here.
    bool Drive();
    void BodyProbe();
    void FootProbe();
    void LookAhead();

    MinerScript& miner;
};
