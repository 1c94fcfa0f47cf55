#pragma once
#include <optional>

#include "level/ILevelBuildStore.h"

// The one level of a level-file run, as the store would give it; no stage,
// no statistics and no solution, so nothing of the player's is read or kept.
class SingleLevelStore : public ILevelBuildStore {
public:
    explicit SingleLevelStore(std::optional<Level> row) : row_(std::move(row)) {}
    std::optional<Level> GetLevelForID(int id) override {
        return row_ && row_->id == id ? row_ : std::nullopt;
    }
    std::optional<Stage> GetStageForID(int) override { return std::nullopt; }
    std::optional<LevelStats> FindLevelStats(int) override { return std::nullopt; }
    std::optional<Solution> GetSolution(int) override { return std::nullopt; }

private:
    std::optional<Level> row_;
};
