#pragma once
#include <optional>

#include "core/solution/Solution.h"
#include "store/records/Level.h"
#include "store/records/LevelStats.h"
#include "store/records/Stage.h"

// What the level build reads from the store: the level and stage records
// (theme), the player's statistics of a level (coins collected before) and
// the level's recorded solution. Absent answers are normal, not errors.
class ILevelBuildStore {
public:
    virtual ~ILevelBuildStore() = default;
    virtual std::optional<Level> GetLevelForID(int level_id) = 0;
    virtual std::optional<Stage> GetStageForID(int stage_id) = 0;
    virtual std::optional<LevelStats> FindLevelStats(int level_id) = 0;
    virtual std::optional<Solution> GetSolution(int level_id) = 0;
    // The first level of the first stage; none from a store without a stage list.
    virtual std::optional<int> FirstLevelOfFirstStage() { return std::nullopt; }
};
