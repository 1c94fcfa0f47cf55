/*
 * Reads and writes LevelSolution rows by level_id. UpdateSolution compresses plain JSON on the way
 * in, but the reads do not undo this, so callers get the text exactly as it was stored.
 */
#include "store/SolutionQueries.h"

#include "core/Logger.h"
#include "core/solution/StringCompressor.h"
#include "store/db/RecordTable.h"

std::optional<LevelSolution> SolutionQueries::GetLevelSolution(int level_id) {
    return RecordTable<LevelSolution>(db_).Get(std::int64_t{level_id});
}

LevelSolution SolutionQueries::GetOrCreateSolution(int level_id, const std::string& now) {
    // An existing row wins and `now` is then ignored, so asking for a solution never makes it look
    // newer.
    if (auto existing = GetLevelSolution(level_id)) return *existing;
    LevelSolution solution;
    solution.level_id = level_id;
    solution.last_change = now;
    RecordTable<LevelSolution>(db_).Insert(solution);
    return solution;
}

bool SolutionQueries::UpdateSolution(int level_id, const std::string& solution, const std::string& last_change,
                                     int uploaded) {
    std::string stored = solution;
    // A leading '{' is the only sign of plain JSON. Other text, including an empty or already
    // compressed solution, is stored unchanged.
    if (!solution.empty() && solution.front() == '{') {
        stored = StringCompressor::CompressString(solution);
        Logger::Log("solution " + std::to_string(level_id) + " compressed from " + std::to_string(solution.size()) +
                    " to " + std::to_string(stored.size()));
        // An empty result is a failure, not a deletion: keep what is stored.
        if (stored.empty()) {
            Logger::Error("solution " + std::to_string(level_id) + " could not be compressed; not stored");
            return false;
        }
    }
    const int changed =
        db_.Execute("UPDATE LevelSolution SET last_change = ?, solution = ?, uploaded = ? WHERE level_id = ?",
                    {last_change, stored, std::int64_t{uploaded}, std::int64_t{level_id}});
    // The error test comes first so that a failed update is not taken for a missing row. With no
    // row for level 12, `changed` is 0 and the insert below decides the result.
    if (changed == Database::kError) return false;
    if (changed > 0) return true;
    LevelSolution row{level_id, stored, last_change, uploaded};
    return RecordTable<LevelSolution>(db_).Insert(row) == 1;
}

void SolutionQueries::DeleteSolution(int level_id) {
    db_.Execute("DELETE FROM LevelSolution WHERE level_id = ?", {std::int64_t{level_id}});
}

std::optional<LevelSolution> SolutionQueries::GetMostRecentLevelSolutionChanged() {
    // The newest row is found by comparing the date texts, so all writers must use one year-first
    // format.
    auto rows = RecordTable<LevelSolution>(db_).Select("ORDER BY last_change DESC LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return rows.front();
}
