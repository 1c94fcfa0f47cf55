/*
 * Turns level and stage ids into the numbers and names shown or reported, and back. A position
 * comes either from counting the rows with a smaller sort_order or from the place in a list given
 * by the content lookups. The two can differ, since the lists hold only listed entries while some
 * counts take rows of every state. Level and stage numbers start at 1 and use 0 for an id that is
 * not found, whereas stage indexes start at 0 and use -1.
 */
#include "store/progress/LevelNumbering.h"

#include <algorithm>

#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "store/LevelState.h"
#include "store/db/Database.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/ProgressContext.h"

namespace {
constexpr int kMainMap = 1;
constexpr int kVeryHardMap = 2;
constexpr int kLive = static_cast<int>(LevelState::Live);
constexpr int kLowestLastStage = 11;
} // namespace

// The statement must name its result column n and take the id as its single bound value.
int LevelNumbering::Count(const std::string& sql, int id) {
    const DbRows rows = ctx_.db.Rows(sql, {std::int64_t{id}});
    return rows.empty() ? 0 : static_cast<int>(rows.front().Int("n"));
}

int LevelNumbering::GetStageNumber(int stage_id) {
    // An unknown id has to be caught here: its sort_order would be NULL, no row would compare as
    // smaller, and the result would be 1 instead of 0.
    if (stage_id <= 0 || !ctx_.content.GetStageForID(stage_id)) return 0;
    return 1 + Count("SELECT COUNT(*) AS n FROM main.Stage WHERE picker_id = 1 AND "
                     "sort_order < (SELECT sort_order FROM main.Stage WHERE id = ?)",
                     stage_id);
}

int LevelNumbering::GetStageIndex(int stage_id) {
    const auto stage = ctx_.content.GetStageForID(stage_id);
    if (!stage) return -1;
    // The small margin keeps a stage whose sort_order is equal up to rounding from counting as an
    // earlier one. MinState makes the index depend on the player, as a lower state lets more
    // stages count.
    const DbRows rows =
        ctx_.db.Rows("SELECT COUNT(*) AS n FROM main.Stage WHERE picker_id = ? AND state >= ? AND "
                     "sort_order < (SELECT sort_order FROM main.Stage WHERE id = ?) - 0.00001",
                     {std::int64_t{stage->picker_id}, std::int64_t{ctx_.content.MinState()}, std::int64_t{stage_id}});
    return rows.empty() ? 0 : static_cast<int>(rows.front().Int("n"));
}

// The offsets are fixed sums of 5, 10, 15 and then 20 levels for each further stage, not read from
// the content file: stage 4 gives 80 - 50 = 30 and stage 5 gives 50.
int LevelNumbering::LevelOffsetOfStage(int stage_number) {
    switch (stage_number) {
    case 1: return 0;
    case 2: return 5;
    case 3: return 15;
    default: return 20 * stage_number - 50;
    }
}

std::optional<LevelAnalyticsInfo> LevelNumbering::GetLevelAnalyticsInfo(int level_id) {
    const auto level = ctx_.content.GetLevelForID(level_id);
    if (!level || level->stage_id <= 0) return std::nullopt;
    const auto stage = ctx_.content.GetStageForID(level->stage_id);
    if (!stage || stage->picker_id != kMainMap) return std::nullopt;
    // ?1 is used twice but bound once, so the single id passed by Count serves both subqueries.
    // Levels of every state count here, unlike in GetIndexOfLevel.
    const int level_number = 1 + Count("SELECT COUNT(*) AS n FROM main.Level WHERE stage_id = "
                                       "(SELECT stage_id FROM main.Level WHERE id = ?1) AND "
                                       "sort_order < (SELECT sort_order FROM main.Level WHERE id = ?1)",
                                       level_id);
    if (stage->state != kLive) return std::nullopt;
    const int stage_number = 1 + Count("SELECT COUNT(*) AS n FROM main.Stage WHERE id > 0 AND picker_id = 1 AND "
                                       "sort_order < (SELECT sort_order FROM main.Stage WHERE id = ?)",
                                       stage->id);
    // Level 3 of stage 4 gets the running number 3 + 30 = 33.
    return LevelAnalyticsInfo(level_number, stage_number, level_number + LevelOffsetOfStage(stage_number));
}

int LevelNumbering::GetIndexOfLevel(int level_id) {
    const auto level = ctx_.content.GetLevelForID(level_id);
    if (!level || level->state != kLive || level->stage_id <= 0) return 0;
    // Only live levels count, so one that is not live leaves no gap: live, not live, live are
    // numbered 1, 0, 2.
    return 1 + Count("SELECT COUNT(*) AS n FROM main.Level WHERE state = 2 AND stage_id = "
                     "(SELECT stage_id FROM main.Level WHERE id = ?1) AND "
                     "sort_order < (SELECT sort_order FROM main.Level WHERE id = ?1)",
                     level_id);
}

std::string LevelNumbering::GetNameOfLevel(int level_id) {
    const auto level = ctx_.content.GetLevelForID(level_id);
    if (!level || level->state != kLive || level->stage_id <= 0) return "Level ID: " + std::to_string(level_id);
    // The stage index starts at 0 and the level index at 1, hence the single added one: the second
    // live level of the first stage ends in "1 - 2".
    return LocalizationManager::GetLocalizedValue("Level", "Level") + " " +
           std::to_string(GetStageIndex(level->stage_id) + 1) + " - " + std::to_string(GetIndexOfLevel(level_id));
}

int LevelNumbering::GetLevelNumber(int levelId, int stageId) {
    if (levelId <= 0 || stageId <= 0) return 0;
    const auto levels = ctx_.content.GetStageLevels(stageId);
    const auto it = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == levelId; });
    return it == levels.end() ? 0 : static_cast<int>(it - levels.begin()) + 1;
}

int LevelNumbering::GetLevelCount(int stage_id) {
    return Count("SELECT COUNT(*) AS n FROM main.Level WHERE state = 2 AND stage_id = ?", stage_id);
}

// The picker only sets the upper bound, which is its highest released stage id but at least 11.
// The query then counts the live levels of live stages with ids from 1 up to that bound.
int LevelNumbering::GetNumberOfStageLevels(int picker_id) {
    int last = kLowestLastStage;
    for (const Stage& stage : ctx_.content.GetStages(picker_id))
        if (ctx_.content.IsReleased(stage)) last = std::max(last, stage.id);
    Logger::Log("LastReleasedStage:" + std::to_string(last));
    return Count("SELECT COUNT(*) AS n FROM main.Level l JOIN main.Stage st ON st.id = l.stage_id "
                 "WHERE l.state = 2 AND st.state = 2 AND l.stage_id > 0 AND l.stage_id <= ?",
                 last);
}

std::optional<Stage> LevelNumbering::GetStageByNumber(int stageNum) {
    if (stageNum <= 0) return std::nullopt;
    const auto stages = ctx_.content.GetStages(kMainMap);
    // Zero and negative numbers are already refused, so the cast to size_t cannot wrap.
    if (static_cast<size_t>(stageNum) > stages.size()) return std::nullopt;
    return stages[static_cast<size_t>(stageNum - 1)];
}

std::optional<Stage> LevelNumbering::GetLastStage() {
    const auto stages = ctx_.content.GetStages(kMainMap);
    if (stages.empty()) return std::nullopt;
    return stages.back();
}

int LevelNumbering::GetStageId(int stageIndex, bool insane) {
    const auto stages = ctx_.content.GetStages(insane ? kVeryHardMap : kMainMap);
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= stages.size()) return -1;
    return stages[static_cast<size_t>(stageIndex)].id;
}
