/*
 * Opens, solves, closes or rates a single level in the statistics table. The usual path loads or
 * creates the row, changes the copy, writes the same columns and hands the copy to the uploader,
 * so a change missing from either side would make table and upload differ. Unlocking a solution is
 * written without an upload.
 */
#include "store/progress/LevelUnlocks.h"

#include <string>

#include "core/Logger.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/StatsUploader.h"

void LevelUnlocks::UnlockLevel(int level_id, bool) {
    Logger::Log("Unlock level:" + std::to_string(level_id));
    LevelStats row = stats_.GetOrCreate(level_id);
    // An open level returns before the write, so repeated calls cause no further uploads.
    if (row.unlocked > 0) return;
    row.unlocked = 1;
    stats_.Update(level_id, {{"unlocked", 1}});
    Logger::Log("update lvl:" + row.ToString());
    uploader_.UploadLevelStats(row, true);
}

void LevelUnlocks::UnlockSolution(int level_id) {
    // Makes no row: only a level already played can have its hint unlocked.
    stats_.Update(level_id, {{"solution_unlocked", 1}});
}

// Asking about a level without a row creates one holding zeros, so this query can write.
bool LevelUnlocks::IsLevelSolved(int level_id) { return stats_.GetOrCreate(level_id).solved != 0; }

void LevelUnlocks::SolveLevel(int level_id, bool) {
    LevelStats row = stats_.GetOrCreate(level_id);
    if (row.solved > 0) return;
    // Only the solved mark changes; solved_times and the player's score are left to
    // LevelPlay::DidSolveLevel.
    row.solved = 1;
    stats_.Update(level_id, {{"solved", 1}});
    Logger::Log("update lvl:" + row.ToString());
    uploader_.UploadLevelStats(row, true);
}

void LevelUnlocks::LockLevel(int level_id) {
    Logger::Log("lock level:" + std::to_string(level_id));
    LevelStats row = stats_.GetOrCreate(level_id);
    // The number of solves and the stars are not among the cleared values.
    row.unlocked = row.solved = row.time_spent = row.restarts = row.p1 = 0;
    stats_.Update(level_id, {{"unlocked", 0}, {"solved", 0}, {"time_spent", 0}, {"restarts", 0}, {"p1", 0}});
    uploader_.UploadLevelStats(row, true);
}

void LevelUnlocks::SetLevelStars(int level_id, int stars) {
    LevelStats row = stats_.GetOrCreate(level_id);
    row.stars = stars;
    stats_.Update(level_id, {{"stars", stars}});
    uploader_.UploadLevelStats(row, true);
}

void LevelUnlocks::ResetP1(int level_id) { stats_.GetOrCreate(level_id); }
