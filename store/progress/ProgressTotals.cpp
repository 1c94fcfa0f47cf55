/*
 * Works out totals from the player's statistics rows joined with the content file's stages and
 * levels. Solved levels are counted in SQL, while attempts are summed by walking the open main-map
 * stages. The lookups by stage and level number share StatsOfStage, which turns positions counted
 * from 1 into ids and then asks the statistics table for the row.
 */
#include "store/progress/ProgressTotals.h"

#include "store/db/Database.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/StageLocks.h"

namespace {
constexpr int kMainMap = 1;
}

// The picker is bound twice: a negative value makes the first test true and switches the filter
// off, otherwise the stage must belong to that picker. EXISTS keeps the count at one per level,
// and levels with stage_id 0 or below are left out.
int ProgressTotals::GetNumberOfSolvedLevels(int picker_id) {
    const DbRows rows = ctx_.db.Rows(
        "SELECT COUNT(*) AS levelSum FROM " + stats_.Name() +
            " s JOIN main.Level l ON l.id = s.level_id"
            " WHERE s.solved = 1 AND l.stage_id > 0 AND"
            " (? < 0 OR EXISTS (SELECT 1 FROM main.Stage st WHERE st.id = l.stage_id AND st.picker_id = ?))",
        {std::int64_t{picker_id}, std::int64_t{picker_id}});
    return rows.empty() ? 0 : static_cast<int>(rows.front().Int("levelSum"));
}

int ProgressTotals::GetTotalTimeSpent() { return stats_.SumTimeSpent(); }

// Sums restarts, not levels: rows with 3 and 2 restarts and some time spent give 5, while a row
// with time_spent 0 adds nothing. Locked stages are skipped.
int ProgressTotals::GetTotalLevelsAttempted() {
    int attempts = 0;
    for (const Stage& stage : ctx_.content.GetStages(kMainMap)) {
        if (locks_.IsStageLocked(stage.id)) continue;
        for (const Level& level : ctx_.content.GetStageLevels(stage.id)) {
            const auto row = stats_.Find(level.id);
            if (row && row->time_spent > 0) attempts += row->restarts;
        }
    }
    return attempts;
}

bool ProgressTotals::IsSolutionUsedByPlayer() {
    for (const Stage& stage : ctx_.content.GetStages(kMainMap)) {
        if (locks_.IsStageLocked(stage.id)) continue;
        for (const Level& level : ctx_.content.GetStageLevels(stage.id)) {
            const auto row = stats_.Find(level.id);
            if (row && row->solution_unlocked == 1) return false;
        }
    }
    return true;
}

// Stage 2, level 3 reads stages[1] and then levels[2]. Numbers below 1 or past the end give no
// value, as does a stage without listed levels. A valid position may add a row, because
// GetOrCreate is used.
std::optional<LevelStats> ProgressTotals::StatsOfStage(int stageNumber, Pick pick, int levelNumber) {
    // levelNumber counts only for Numbered; the other picks pass 0.
    if (stageNumber <= 0 || (pick == Pick::Numbered && levelNumber <= 0)) return std::nullopt;
    const auto stages = ctx_.content.GetStages(kMainMap);
    if (static_cast<size_t>(stageNumber) > stages.size()) return std::nullopt;
    const Stage& stage = stages[static_cast<size_t>(stageNumber - 1)];
    if (stage.id <= 0) return std::nullopt;
    const auto levels = ctx_.content.GetStageLevels(stage.id);
    if (levels.empty()) return std::nullopt;
    switch (pick) {
    case Pick::First: return stats_.GetOrCreate(levels.front().id);
    case Pick::Last: return stats_.GetOrCreate(levels.back().id);
    case Pick::Numbered: break;
    }
    if (static_cast<size_t>(levelNumber) > levels.size()) return std::nullopt;
    return stats_.GetOrCreate(levels[static_cast<size_t>(levelNumber - 1)].id);
}

std::optional<LevelStats> ProgressTotals::GetFirstLevelStatsOfStage(int stageNumber) {
    return StatsOfStage(stageNumber, Pick::First, 0);
}

std::optional<LevelStats> ProgressTotals::GetLastLevelStatsOfStage(int stageNumber) {
    return StatsOfStage(stageNumber, Pick::Last, 0);
}

std::optional<LevelStats> ProgressTotals::GetLevelStats(int stageNumber, int levelNumber) {
    return StatsOfStage(stageNumber, Pick::Numbered, levelNumber);
}
