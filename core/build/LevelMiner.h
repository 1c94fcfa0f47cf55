#pragma once
#include "core/MinerItem.h"
#include "engine/Component.h"

// Stands in for the miner behaviour until the miners' own lands: the build
// sets it up, the exit hands it arriving miners and the clean-up ends it.
class MinerPlaceholder : public engine::Component {
public:
    MinerItem minerItem;
    int minerIndex = 0;
    bool isMonster = false;
    int exitChecks = 0;

    void Setup(const MinerItem& item, int index) {
        minerItem = item;
        minerIndex = index;
        isMonster = item.monsterType != 0;
    }
    void CheckIfMinerWillExit() { ++exitChecks; }
    void CleanUp() {}
};

// The behaviour the build puts on "Miner" and "Monster" objects.
using LevelMiner = MinerPlaceholder;
