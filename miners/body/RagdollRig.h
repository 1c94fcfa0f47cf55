#pragma once
#include "miners/MinerFigure.h"

namespace engine {
class GameObject;
}
class MinerScript;
class Ragdoll;

// The limbs of a miner's template: a hip, a head and two legs on hinges with
// limits, and a helmet that comes off. Each limb is a flat body of its own
// under the miner, out of the simulation until the miner dies; the figure
// parts it stands for ride on it from then on.
class RagdollRig {
public:
    static constexpr float headLimit = 40.0f; // degrees either way
    static constexpr float legLimit = 70.0f;

    static Ragdoll* Build(engine::GameObject& root, const MinerFigure::Parts& parts, MinerScript& miner);
};
