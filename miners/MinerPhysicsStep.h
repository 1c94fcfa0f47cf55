#pragma once

class MinerScript;

// The miner's per-physics-step state machine: measure, tilt, then the
// checks and the rule of the state it is in.
class MinerPhysicsStep {
public:
    explicit MinerPhysicsStep(MinerScript& miner) : miner(miner) {}
    void Run();

private:
    void Measure();
    void Tilt();
    // False when the step ends here.
    bool ChecksBeforeStateRules();
    void Idle();
    void Jumping();
    void Sliding();
    void Falling();
    void Climbing();
    void Waiting();

    MinerScript& miner;
};
