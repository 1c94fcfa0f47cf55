/*
 * Passes the level runtime's questions and progress on to the store, converting where the two
 * differ: solution text is decoded, and a level record is cut down to its id. The server pointer
 * is tested on each call that needs it, so a link set after construction takes effect at once.
 */
#include "level/startup/LocalDBLevelStore.h"

#include <string>

#include "core/Logger.h"
#include "core/solution/SolutionCodec.h"
#include "store/LocalDB.h"
#include "store/ServerLink.h"

std::optional<Level> LocalDBLevelStore::GetLevelForID(int level_id) { return db_.GetLevelForID(level_id); }

std::optional<Stage> LocalDBLevelStore::GetStageForID(int stage_id) { return db_.GetStageForID(stage_id); }

std::optional<LevelStats> LocalDBLevelStore::FindLevelStats(int level_id) { return db_.GetLevelStats(level_id); }

std::optional<Solution> LocalDBLevelStore::GetSolution(int level_id) {
    const auto stored = db_.GetLevelSolution(level_id);
    // A record with empty text counts as no solution and never reaches the decoder.
    if (!stored || stored->solution.empty()) return std::nullopt;
    return SolutionCodec::DecodeSolutionFromJsonString(stored->solution);
}

std::optional<int> LocalDBLevelStore::FirstLevelOfFirstStage() {
    // The first stage is fixed as id 1; without a level record for it the result is empty.
    const std::optional<LevelStats> first = db_.GetFirstLevelStatsOfStage(1);
    return first ? std::optional<int>(first->level_id) : std::nullopt;
}

NextLevelInfo LocalDBLevelStore::FindNextLevelInfo(int level_id) { return db_.FindNextLevelInfo(level_id, false); }

NextLevelInfo LocalDBLevelStore::FindNextLockedLevelInfo(int level_id) {
    return db_.FindNextLockedLevelInfo(level_id, false);
}

bool LocalDBLevelStore::IsStageLocked(int stage_id) { return db_.IsStageLocked(stage_id); }

void LocalDBLevelStore::UnlockLevel(int level_id, bool upload) { db_.UnlockLevel(level_id, upload); }

bool LocalDBLevelStore::DidSolveLevel(int level_id, const std::vector<int>& goldList) {
    return db_.DidSolveLevel(level_id, goldList);
}

void LocalDBLevelStore::AddTimeSpent(int level_id, float seconds) { db_.AddTimeSpent(level_id, seconds); }

// GetSolution reads only the store and never asks the server, so this is the separate way to ask;
// it hands nothing back to the caller.
void LocalDBLevelStore::RequestSolution(int level_id) {
    if (server)
        server->GetSolution(level_id);
    else
        Logger::Log("offline: no solution request for level " + std::to_string(level_id));
}

void LocalDBLevelStore::ReportLevelSkipped(int level_id) {
    if (server)
        server->ReportLevelSkipped(level_id);
    else
        Logger::Log("offline: level " + std::to_string(level_id) + " skipped, not reported");
}

// Stricter than the checks above: a link that is not logged in gives false here, yet requests and
// skip reports are still passed to it.
bool LocalDBLevelStore::IsConnected() { return server && server->IsLoggedIn(); }

std::optional<LevelAnalyticsInfo> LocalDBLevelStore::GetLevelAnalyticsInfo(int level_id) {
    return db_.GetLevelAnalyticsInfo(level_id);
}
