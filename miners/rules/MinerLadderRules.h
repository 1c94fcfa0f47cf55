#pragma once

namespace engine {
class Collider2D;
}
class LadderScript;
class MinerScript;

// Whether a miner takes the ladder it touches, whether it can climb on, and
// how it leaves.
class MinerLadderRules {
public:
    static constexpr float kNearEnd = 3.0f;
    static constexpr float kDefaultChance = 0.75f;

    explicit MinerLadderRules(MinerScript& miner) : miner(miner) {}

    LadderScript* FindLadder();
    void TestLadder(engine::Collider2D& other);
    bool ImpossibleClimbing();
    void FinishClimbing();

    // The chance of taking a ladder, from what the miner knows of it.
    struct ChanceInput {
        bool isLastLadder = false;
        bool hasPath = false;
        float pathDy = 0.0f; // first path point's height over the miner
        bool canWalkPast = true;
        int ladderWay = 0; // 0 both, 1 up only, 2 down only
        float climbDir = 1.0f;
    };
    static float Chance(const ChanceInput& in);

private:
    bool Ignores(engine::Collider2D& other) const;
    MinerScript& miner;
};
