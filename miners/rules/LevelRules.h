#pragma once
#include "miners/MinerHost.h"

// The few levels whose miners follow a rule of their own.
class LevelRules {
public:
    // The climb follows the found path up or down, checked every step.
    static constexpr int kClimbFollowsPath = 1700;
    // A miner stepping off a ladder always turns left first.
    static constexpr int kLeaveLadderLeft = 1679;
    // The sideways push of a bomb blast is mirrored.
    static constexpr int kMirroredBlast = 1461;

    static int CurrentLevel() { return MinerHost::current ? MinerHost::current->levelId() : 0; }
    static bool Is(int levelId) { return CurrentLevel() == levelId; }
};
