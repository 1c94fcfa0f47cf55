#pragma once
#include <optional>

#include "store/records/LevelStats.h"
#include "store/records/NextLevelInfo.h"

// What the player data asks of the store when a level starts or ends.
class IPlayerDataStore {
public:
    virtual ~IPlayerDataStore() = default;
    // The level's statistics row; nothing when it has none (no row is made).
    virtual std::optional<LevelStats> FindLevelStats(int level_id) = 0;
    // The stage's picker; nothing when the content file does not hold the stage.
    virtual std::optional<int> FindStagePicker(int stage_id) = 0;
    virtual NextLevelInfo FindNextLevelInfo(int level_id, bool unlockNextStage) = 0;
    virtual void UpdateCoinBalance(int coins) = 0;
};
