/*
 * Maps each call for solutions, statistics and balance onto LocalDB, adding the version and upload
 * mark that callers of the interface do not deal with.
 */
#include "level/solution/LocalDBSolutionStore.h"

#include "store/LocalDB.h"

std::optional<std::string> LocalDBSolutionStore::SolutionText(int level_id) {
    const auto row = db_.GetLevelSolution(level_id);
    // None means that no row exists; a row with an empty text still returns that text.
    if (!row) return std::nullopt;
    return row->solution;
}

std::optional<LevelStats> LocalDBSolutionStore::FindLevelStats(int level_id) { return db_.GetLevelStats(level_id); }

void LocalDBSolutionStore::EnsureSolutionRow(int level_id) { db_.GetOrCreateSolution(level_id); }

void LocalDBSolutionStore::SaveSolution(int level_id, const std::string& json) {
    // The closing 0 is the opposite of DeleteSolution's mark, so a new recording counts as not yet
    // uploaded.
    db_.UpdateSolution(level_id, json, db_.GetVersion("solutions"), 0);
}

void LocalDBSolutionStore::DeleteSolution(int level_id) {
    // The empty text with the never-synced mark, as already uploaded.
    db_.UpdateSolution(level_id, "", "2019-01-01 00:00:00", 1);
}

bool LocalDBSolutionStore::ChangeSolutionBalance(int delta) { return db_.UpdateSolutionBalance(delta, true); }

void LocalDBSolutionStore::MarkSolutionUnlocked(int level_id) { db_.UpdateSolutionUnlocked(level_id); }
