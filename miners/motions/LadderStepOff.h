#pragma once
#include "engine/Routine.h"

class MinerScript;

// The last move off a ladder that ends level with the floor beside it, as a
// ladder in a shaft does: the top rung is above the shaft, the floor a few
// units to the side. Still weightless, the miner steps across until its foot
// is over that floor, so it does not drop back down the shaft.
class LadderStepOff {
public:
    // Farther than the room a ladder cuts on either side, plus a foot.
    static constexpr float kMaxStep = 3.5f;
    // How far below the foot a floor still counts as reached.
    static constexpr float kMaxDrop = 0.5f;
    // How far above the foot a floor may be to be stepped up onto.
    static constexpr float kMaxRise = 1.0f;

    // The miner has just left its ladder at the top with nothing under its foot.
    static bool Needed(MinerScript& miner);
    // Steps along the facing until the foot stands over a floor, at most kMaxStep.
    static engine::Routine Step(MinerScript& miner);

private:
    // Whether the foot is over a level floor it can stand on; its height in floorY.
    static bool FloorUnderFoot(MinerScript& miner, float& floorY);
};
