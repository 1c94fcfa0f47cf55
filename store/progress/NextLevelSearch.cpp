/*
 * Finds the level that follows another, first by sort_order within its stage, then in the next
 * stage of the same picker, and finally among open levels not yet solved. Find does this for both
 * searches that depend on progress, and turns to FindNextUnsolvedLevel when the next stage cannot
 * be entered. That search gives back the current level when nothing fits, so callers always
 * receive an id. GetNextLevelInfo follows the content order alone, without regard to progress or
 * release. The queries for the last unlocked or played level share Walk, which creates missing
 * statistics rows as it goes.
 */
#include "store/progress/NextLevelSearch.h"

#include <string>

#include "core/Logger.h"
#include "store/db/Database.h"
#include "store/db/RecordTable.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/ProgressTotals.h"
#include "store/progress/StageLocks.h"

namespace {
constexpr int kMainMap = 1;
// Stands in as the upper bound for stage ids when no listed stage is unreleased, so it must stay
// above the ids in use.
constexpr int kNoUnreleasedStage = 100000;
// Positions are compared inside SQL so that REAL values never round through float.
constexpr const char* kSamePosition = "0.00001";
constexpr const char* kPastStage = "0.000001";

DbValue Id(int id) { return std::int64_t{id}; }
} // namespace

// The margin asks for a position clearly behind the current one: from sort_order 2 the search
// starts above 2.00001, so a level sharing position 2 is passed over.
std::optional<NextLevelInfo> NextLevelSearch::NextInStage(int level_id, bool liveOnly) {
    const std::string sql = std::string("SELECT id, stage_id FROM main.Level WHERE stage_id = "
                                        "(SELECT stage_id FROM main.Level WHERE id = ?) AND id <> ? AND ") +
                            (liveOnly ? "state = 2 AND " : "") +
                            "sort_order > (SELECT sort_order FROM main.Level WHERE id = ?) + " + kSamePosition +
                            " ORDER BY sort_order LIMIT 1";
    const DbRows rows = ctx_.db.Rows(sql, {Id(level_id), Id(level_id), Id(level_id)});
    if (rows.empty()) return std::nullopt;
    return NextLevelInfo(static_cast<int>(rows.front().Int("id")), static_cast<int>(rows.front().Int("stage_id")),
                         false);
}

// The state of the stage found is not tested here; Find checks version, release and score before
// entering it.
std::optional<Stage> NextLevelSearch::FindNextStage(const Stage& stage) {
    auto rows = RecordTable<Stage>(ctx_.db).Select(
        std::string("WHERE picker_id = ? AND sort_order > (SELECT sort_order FROM main.Stage WHERE id = ?) + ") +
            kSamePosition + " ORDER BY sort_order LIMIT 1",
        {Id(stage.picker_id), Id(stage.id)});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

NextLevelInfo NextLevelSearch::FindNextLevelInfo(int level_id, bool unlockNextStage) {
    return Find(level_id, unlockNextStage, Search::Solved);
}

NextLevelInfo NextLevelSearch::FindNextLockedLevelInfo(int level_id, bool unlockNextStage) {
    return Find(level_id, unlockNextStage, Search::Locked);
}

// The next live level of the stage wins even if it is already solved. After the last one, the next
// stage is entered only if it is released, runs on this app version and its score is reached: with
// 40 required, 39 solved levels lead to Unsolved and 40 let the player in.
NextLevelInfo NextLevelSearch::Find(int level_id, bool unlockNextStage, Search search) {
    const auto level = ctx_.content.GetLevelForID(level_id);
    if (!level) {
        Logger::Warning("FindNextLevelInfo: no level " + std::to_string(level_id));
        return NextLevelInfo(level_id, 0, false);
    }
    if (auto next = NextInStage(level_id, true)) return *next;

    Logger::Log("solved last level in stage");
    const auto stage = ctx_.content.GetStageForID(level->stage_id);
    if (!stage) return Unsolved(level_id);
    const auto nextStage = FindNextStage(*stage);
    const int solved = totals_.GetNumberOfSolvedLevels(stage->picker_id);
    if (!nextStage || ctx_.content.NeedToUpdateAppVersion(*nextStage) || !ctx_.content.IsReleased(*nextStage) ||
        solved < nextStage->required_score_to_unlock)
        return Unsolved(level_id);

    const auto first = locks_.FirstLevelIdAnyState(nextStage->id);
    // A next stage without a first level keeps the player on the current level.
    if (!first) return NextLevelInfo(level_id, level->stage_id, false);
    // This search takes the first level without looking at its statistics, and never asks for the
    // stage to be unlocked.
    if (search == Search::Locked) return NextLevelInfo(*first, nextStage->id, false);
    // A first level never played has no row yet: it is unsolved, not a reason to stay.
    const auto row = stats_.Find(*first);
    // This is the one path on which the caller's unlockNextStage reaches the result.
    if (!row || row->solved == 0) return NextLevelInfo(*first, nextStage->id, unlockNextStage);
    return Unsolved(level_id);
}

NextLevelInfo NextLevelSearch::Unsolved(int level_id) {
    const int next = FindNextUnsolvedLevel(level_id);
    const auto level = ctx_.content.GetLevelForID(next);
    return NextLevelInfo(next, level ? level->stage_id : 0, false);
}

std::optional<NextLevelInfo> NextLevelSearch::GetNextLevelInfo(int levelId) {
    const auto level = ctx_.content.GetLevelForID(levelId);
    if (!level) return std::nullopt;
    // Levels of every state count here, unlike in Find, which asks for live ones.
    if (auto next = NextInStage(levelId, false)) return next;
    const auto stage = ctx_.content.GetStageForID(level->stage_id);
    if (!stage) return std::nullopt;
    const auto nextStage = FindNextStage(*stage);
    if (!nextStage) return std::nullopt;
    const DbRows rows =
        ctx_.db.Rows("SELECT id FROM main.Level WHERE stage_id = ? ORDER BY sort_order LIMIT 1", {Id(nextStage->id)});
    if (rows.empty()) return std::nullopt;
    return NextLevelInfo(static_cast<int>(rows.front().Int("id")), nextStage->id, false);
}

int NextLevelSearch::FindNextUnsolvedLevel(int current) {
    Logger::Log("FindNextUnsolvedLevel currentLevelID:" + std::to_string(current));
    const auto level = ctx_.content.GetLevelForID(current);
    if (!level) return current;
    const auto stage = ctx_.content.GetStageForID(level->stage_id);
    const int picker = stage ? stage->picker_id : 0;

    const auto row = stats_.Find(current);
    // An unsolved level with a row is its own answer. One without a row does not stop here, and
    // the search goes on.
    if (row && row->solved == 0 && level->stage_id >= 0) return current;

    int firstUnreleased = kNoUnreleasedStage;
    for (const Stage& s : ctx_.content.GetStages(picker)) {
        // Ids of 0 or less are skipped because, taken as the bound, they would shut out every
        // numbered stage.
        if (s.id <= 0) continue;
        if (!ctx_.content.IsReleased(s)) {
            // The id becomes an exclusive bound: with stages 1, 2 and 3 listed and 3 the first
            // unreleased, only stages below 3 are searched. The list runs by sort_order while the
            // bound compares ids, so this relies on both growing together.
            firstUnreleased = s.id;
            break;
        }
    }
    Logger::Log("FirstUnreleasedStageID:" + std::to_string(firstUnreleased));

    // Starting from the statistics rows means that only levels already unlocked for the player can
    // be chosen. The placeholders are the picker and the bound, in that order.
    const std::string candidates =
        "SELECT s.level_id AS id, l.stage_id AS stage_id FROM " + stats_.Name() +
        " s JOIN main.Level l ON l.id = s.level_id JOIN main.Stage st ON st.id = l.stage_id"
        " WHERE s.solved = 0 AND s.unlocked = 1 AND l.state = 2 AND st.state = 2 AND st.picker_id = ?"
        " AND l.stage_id >= 0 AND l.stage_id < ?";
    const std::string order = " ORDER BY st.sort_order, l.sort_order LIMIT 1";
    // Only the first row is examined: if its stage is not released, this query gives no answer and
    // the next step takes over.
    auto answer = [&](const DbRows& rows) -> std::optional<int> {
        if (rows.empty()) return std::nullopt;
        const int id = static_cast<int>(rows.front().Int("id"));
        Logger::Log("FindFirstUnsolvedLevel: " + std::to_string(id));
        const auto candidateStage = ctx_.content.GetStageForID(static_cast<int>(rows.front().Int("stage_id")));
        if (candidateStage && ctx_.content.IsReleased(*candidateStage)) return id;
        return std::nullopt;
    };
    // Later stages come first, so the player moves forward where possible: after stage 5, with
    // open levels in stages 2 and 6, the one in stage 6 is chosen.
    if (stage) {
        const std::string later = candidates +
                                  " AND st.sort_order > (SELECT sort_order FROM main.Stage WHERE id = ?) + " +
                                  kPastStage + order;
        if (auto id = answer(ctx_.db.Rows(later, {Id(picker), Id(firstUnreleased), Id(stage->id)}))) return *id;
    }
    // The second pass drops the position test and so also reaches the current and earlier stages.
    if (auto id = answer(ctx_.db.Rows(candidates + order, {Id(picker), Id(firstUnreleased)}))) return *id;
    Logger::Log("keep same");
    return current;
}

bool NextLevelSearch::IsLastLeveOfCurrentStage(int levelId) {
    if (!ctx_.content.GetLevelForID(levelId)) return false;
    // A later level that is not live still counts, so this can be false where Find already leaves
    // the stage.
    return !NextInStage(levelId, false);
}

// Gives the last level that passes the test, or start if none does.
int NextLevelSearch::Walk(int start, const std::function<bool(const LevelStats&)>& follow) {
    int answer = start;
    for (const Stage& stage : ctx_.content.GetStages(kMainMap)) {
        // The first locked stage ends the whole walk.
        if (locks_.IsStageLocked(stage.id)) break;
        for (const Level& level : ctx_.content.GetStageLevels(stage.id)) {
            // This leaves only the current stage; the next one is still walked, and a level
            // passing there replaces the answer.
            if (!follow(stats_.GetOrCreate(level.id))) break;
            answer = level.id;
        }
    }
    return answer;
}

int NextLevelSearch::GetLastUnlockedLevelId() {
    // The first listed level is the answer even when no row is marked unlocked; 0 remains only
    // when there is no stage or no level in the first one.
    int start = 0;
    const auto stages = ctx_.content.GetStages(kMainMap);
    if (!stages.empty()) {
        const auto levels = ctx_.content.GetStageLevels(stages.front().id);
        if (!levels.empty()) start = levels.front().id;
    }
    return Walk(start, [](const LevelStats& row) { return row.unlocked == 1; });
}

int NextLevelSearch::GetLastPlayedLevelId() {
    return Walk(0, [](const LevelStats& row) { return row.time_spent > 0; });
}
