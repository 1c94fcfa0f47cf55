/*
 * Finds the level that opens a stage and judges the stage by it: a stage is open when the player's
 * row for its first listed level is unlocked.
 */
#include "store/progress/StageLocks.h"

#include <climits>

#include "store/db/Database.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/ProgressContext.h"

// If sort_order 0 has state 0 and sort_order 1 has state 2, a minState of 2 gives the second level
// and INT_MIN the first.
std::optional<int> StageLocks::FirstLevel(int stage_id, int minState) {
    const DbRows rows = ctx_.db.Rows("SELECT id FROM main.Level WHERE stage_id = ? AND sort_order >= 0 AND state >= ? "
                                     "ORDER BY sort_order LIMIT 1",
                                     {std::int64_t{stage_id}, std::int64_t{minState}});
    if (rows.empty()) return std::nullopt;
    return static_cast<int>(rows.front().Int("id"));
}

std::optional<int> StageLocks::FirstListedLevelId(int stage_id) {
    return FirstLevel(stage_id, ctx_.content.MinState());
}

std::optional<int> StageLocks::FirstLevelIdAnyState(int stage_id) { return FirstLevel(stage_id, INT_MIN); }

bool StageLocks::IsStageLocked(int stage_id) {
    const auto first = FirstListedLevelId(stage_id);
    // A stage without a listed level, or without a row for it, counts as locked.
    if (!first) return true;
    const auto row = stats_.Find(*first);
    return !row || row->unlocked == 0;
}
