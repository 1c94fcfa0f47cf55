#pragma once

class MinerScript;

// The physics step of a climbing miner: along the rungs at climbing speed,
// off at either end, back when the way on is blocked.
class MinerClimbStep {
public:
    explicit MinerClimbStep(MinerScript& miner) : miner(miner) {}

    void Run();
    // An idle miner that found both sides blocked for long takes the ladder in reach.
    static void ClimbAfterIdling(MinerScript& miner);

private:
    MinerScript& miner;
};
