#pragma once
#include <string>
#include <vector>

#include "objects/sound/MaterialType.h"

class ClipLibrary;

// The clip lists and slide loops a miner plays, by material and occasion.
class MinerClips {
public:
    using ClipList = std::vector<std::string>;

    // The game's synthesised clips.
    static MinerClips FromLibrary(const ClipLibrary& library);

    ClipList sandStepClips, stoneStepClips, woodStepClips, metalStepClips;
    ClipList sandClips, stoneClips, woodClips, metalClips; // impacts
    ClipList jumpClips, winClips, giveUpClips, pushClips, hurtClips, drownClips;
    ClipList pickClips, drillClips;
    std::string sandLoop, stoneLoop, woodLoop, metalLoop;
    std::string fireLoop;

    // Null where the material makes no sound.
    const ClipList* StepsFor(MaterialType material) const;
    const ClipList* ImpactsFor(MaterialType material) const;
    const std::string* LoopFor(MaterialType material) const;
};
