#pragma once
#include <optional>
#include <string>

#include "store/records/LevelStats.h"

// What recording and the hint need of the level store: the stored solution
// texts, the level statistics and the solutions balance.
class ISolutionStore {
public:
    virtual ~ISolutionStore() = default;
    // The stored text (plain JSON or the compressed form), none without a row.
    virtual std::optional<std::string> SolutionText(int level_id) = 0;
    virtual std::optional<LevelStats> FindLevelStats(int level_id) = 0;
    virtual void EnsureSolutionRow(int level_id) = 0;
    // Stores a finished recording's JSON for the level.
    virtual void SaveSolution(int level_id, const std::string& json) = 0;
    virtual void DeleteSolution(int level_id) = 0;
    // Adds `delta` to the solutions balance and reports the new total.
    virtual bool ChangeSolutionBalance(int delta) = 0;
    virtual void MarkSolutionUnlocked(int level_id) = 0;
};
