/*
 * Builds a miner's clip names from the library's groups and picks among them by material. The
 * lists are held by value, while the lookups return pointers into this object, so those pointers
 * last only as long as it does and can be compared to tell one list from another.
 */
#include "miners/sound/MinerClips.h"

#include "core/audio/ClipLibrary.h"

MinerClips MinerClips::FromLibrary(const ClipLibrary& library) {
    MinerClips c;
    c.sandStepClips = library.Group("step_sand");
    c.stoneStepClips = library.Group("step_stone");
    c.woodStepClips = library.Group("step_wood");
    c.metalStepClips = library.Group("step_metal");
    c.sandClips = library.Group("impact_sand");
    c.stoneClips = library.Group("impact_stone");
    c.woodClips = library.Group("impact_wood");
    c.metalClips = library.Group("impact_metal");
    c.jumpClips = library.Group("voice_hup");
    c.winClips = library.Group("voice_yay");
    c.giveUpClips = library.Group("voice_oh");
    c.pushClips = library.Group("voice_push");
    c.hurtClips = library.Group("voice_hurt");
    c.drownClips = library.Group("voice_drown");
    c.pickClips = library.Group("pick");
    c.drillClips = library.Group("drill");
    // Loops are single names, not groups: a slide compares its name with the running clip to tell
    // whether it must restart.
    c.sandLoop = "slide_sand";
    c.stoneLoop = "slide_stone";
    c.woodLoop = "slide_wood";
    c.metalLoop = "slide_metal";
    c.fireLoop = "fire_loop";
    return c;
}

// Soil, for example, gives sandStepClips; a material without a case gives null, which callers must
// check before use.
const MinerClips::ClipList* MinerClips::StepsFor(MaterialType material) const {
    switch (material) {
    case MaterialType::soil:
    case MaterialType::miner: return &sandStepClips; // standing on a miner sounds like sand
    case MaterialType::stone: return &stoneStepClips;
    case MaterialType::wood: return &woodStepClips;
    case MaterialType::metal: return &metalStepClips;
    default: return nullptr;
    }
}

const MinerClips::ClipList* MinerClips::ImpactsFor(MaterialType material) const {
    return ForMaterial(material, sandClips, stoneClips, woodClips, metalClips);
}

const std::string* MinerClips::LoopFor(MaterialType material) const {
    return ForMaterial(material, sandLoop, stoneLoop, woodLoop, metalLoop);
}
