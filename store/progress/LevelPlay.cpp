/*
 * Records solves, time and restarts in a level's statistics row and reports them through the
 * uploader. Each method works on a copy of the row and writes only the columns it changed, so copy
 * and column list must be kept in step. A solve goes further: once the row is written, the
 * player's score moves and the stages are checked for unlocking.
 */
#include "store/progress/LevelPlay.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Logger.h"
#include "store/LevelState.h"
#include "store/PlayerData.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/StageUnlocking.h"
#include "store/progress/StatsUploader.h"

namespace {
struct CoinMask {
    int bits = 0;
    int count = 0;
};

// Coin k sets bit k modulo 32, so a 33rd coin lands on bit 0 again.
CoinMask MaskOf(const std::vector<int>& goldList) {
    std::uint32_t bits = 0;
    CoinMask mask;
    for (size_t i = 0; i < goldList.size(); ++i) {
        if (goldList[i] == 1) ++mask.count;
        // The list {1, 0, 1} gives bits 5 and count 2. Unsigned arithmetic lets the coin at index
        // 31 use the top bit without touching a sign.
        bits |= static_cast<std::uint32_t>(goldList[i]) << (i % 32);
    }
    mask.bits = static_cast<int>(bits);
    return mask;
}
} // namespace

bool LevelPlay::DidSolveLevel(int level_id, const std::vector<int>& goldList) {
    LevelStats row = stats_.GetOrCreate(level_id);
    CoinMask mask = MaskOf(goldList);
    const auto level = ctx_.content.GetLevelForID(level_id);
    // A level that is unknown or not live stores no coin bits, though its coin count is still
    // written to p2.
    if (!level || level->state != static_cast<int>(LevelState::Live)) mask.bits = 0;

    const bool firstSolve = row.solved == 0;
    row.p1 = mask.bits;
    row.p2 = mask.count;
    bool saved = false;
    if (firstSolve) {
        // Unlocked is set as well, so a level solved while still locked does not stay locked.
        row.unlocked = row.solved = row.solved_times = 1;
        saved = stats_.Update(level_id,
                              {{"unlocked", 1}, {"solved", 1}, {"solved_times", 1}, {"p1", row.p1}, {"p2", row.p2}});
    } else {
        ++row.solved_times;
        saved = stats_.Update(level_id, {{"solved_times", row.solved_times}, {"p1", row.p1}, {"p2", row.p2}});
    }
    // The score and the next level live in the preferences: they move only
    // once the player file holds the solve, so a full disk cannot split them.
    if (!saved) {
        Logger::Error("Saving failed: level " + std::to_string(level_id) +
                      " is not stored as solved (the player file could not be written)");
        ctx_.player.savingFailed = true;
        return false;
    }
    // A replay skips this call, so the player data hears of each level's solve only when the row
    // first turns solved.
    if (firstSolve) ctx_.player.LevelSolved();
    uploader_.UploadLevelStats(row, true);
    stages_.CheckUnlockStages();
    return firstSolve;
}

void LevelPlay::AddTimeSpent(int level_id, float timeSpent) {
    // A broken frame clock must not reach the integer conversion.
    if (!std::isfinite(timeSpent) || timeSpent < 0.0f ||
        timeSpent >= static_cast<float>(std::numeric_limits<int>::max())) {
        Logger::Error("AddTimeSpent: ignored time " + std::to_string(timeSpent) + " for level " +
                      std::to_string(level_id));
        return;
    }
    LevelStats row = stats_.GetOrCreate(level_id);
    // Time counts only up to the first solve; later play leaves the total as it was.
    if (row.solved != 0) return;
    // Fractions are dropped, so 10 plus 2.9 gives 12. The sum is made in long long and capped at
    // the int maximum instead of overflowing.
    const long long total = static_cast<long long>(row.time_spent) + static_cast<int>(timeSpent);
    row.time_spent =
        total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
    stats_.Update(level_id, {{"time_spent", row.time_spent}});
    uploader_.UploadLevelStats(row, false);
}

void LevelPlay::DidRestartLevel(int level_id) {
    LevelStats row = stats_.GetOrCreate(level_id);
    // A row just created holds zeros and is therefore locked, so restarting a level that was never
    // opened counts nothing.
    if (row.unlocked != 1) return;
    ++row.restarts;
    stats_.Update(level_id, {{"restarts", row.restarts}});
    ctx_.player.SetTotalLevelAttempts(ctx_.player.TotalLevelAttempts() + 1);
    uploader_.UpdateLvlRestart(level_id);
}
