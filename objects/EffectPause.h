#pragma once
#include "objects/ObstacleHost.h"

// Fire and loose water hold still while a hint shows its finger path and
// while the level's physics is paused (another screen over the level, a
// recording waiting for its first touch): their own counters and bodies
// would otherwise run on under the frozen props.
struct EffectPause {
    static bool Now() {
        const ObstacleHost* host = ObstacleHost::current;
        return host && (host->isShowingSolution() || host->physicsPaused());
    }
};
