#pragma once
#include <optional>
#include <string>

#include "store/db/Database.h"
#include "store/records/LevelSolution.h"

// Reads and writes of the content file's recorded solutions.
class SolutionQueries {
public:
    explicit SolutionQueries(Database& content) : db_(content) {}

    std::optional<LevelSolution> GetLevelSolution(int level_id);
    // The row, or a new empty one stamped with the given date text.
    LevelSolution GetOrCreateSolution(int level_id, const std::string& now);
    // Plain JSON is stored in its compressed form; false when nothing was stored.
    bool UpdateSolution(int level_id, const std::string& solution, const std::string& last_change, int uploaded);
    void DeleteSolution(int level_id);
    std::optional<LevelSolution> GetMostRecentLevelSolutionChanged();

private:
    Database& db_;
};
