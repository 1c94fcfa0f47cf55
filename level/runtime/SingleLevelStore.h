#pragma once
#include <optional>
#include <vector>

#include "level/ILevelBuildStore.h"

// The one level of a level-file run, as the store would give it, with the
// stages that pick its theme; no statistics and no solution, so nothing of
// the player's is read or kept.
class SingleLevelStore : public ILevelBuildStore {
public:
    explicit SingleLevelStore(std::optional<Level> row, std::vector<Stage> stages = {}) :
        row_(std::move(row)), stages_(std::move(stages)) {}
    std::optional<Level> GetLevelForID(int id) override { return row_ && row_->id == id ? row_ : std::nullopt; }
    std::optional<Stage> GetStageForID(int id) override {
        for (const Stage& stage : stages_)
            if (stage.id == id) return stage;
        return std::nullopt;
    }
    std::optional<LevelStats> FindLevelStats(int) override { return std::nullopt; }
    std::optional<Solution> GetSolution(int) override { return std::nullopt; }

private:
    std::optional<Level> row_;
    std::vector<Stage> stages_;
};
