#pragma once
#include <glm/vec2.hpp>

class MinerScript;
class ObstacleScript;

// The per-step rule of a walking or pushing miner: push end, drive, probes
// ahead and the look-ahead for other miners.
class MinerWalkStep {
public:
    explicit MinerWalkStep(MinerScript& miner) : miner(miner) {}
    void Run();

    // How much faster than the miner a pushed prop may sink.
    static constexpr float kDropSpeed = 1.0f;
    // Half the foot probe's radius.
    static constexpr float kHalfProbe = 0.8f;

private:
    bool PushEnded();
    // The pushed prop falls away from the miner, off an edge.
    bool DroppedAway(const ObstacleScript& pushed) const;
    // False when the step ends here.
    bool Drive();
    // False when the step ends here (the miner set its pickaxe to a rock).
    bool BodyProbe();
    void FootProbe();
    void LookAhead();
    // Whether the half of the foot probe's circle towards `towards` overlaps
    // what the miner walks on.
    bool OverlapsHalf(glm::vec2 origin, glm::vec2 towards) const;

    MinerScript& miner;
};
