/*
 * Runs the SQL for the Level table on the content connection. Reads go through RecordTable, which
 * turns rows into Level records, while writes are mostly direct statements with bound values.
 * Lookups that find nothing answer with an empty result, 0 or the id they were given, so callers
 * must know which of these applies.
 */
#include "store/LevelQueries.h"

#include "core/Logger.h"
#include "store/LevelState.h"
#include "store/db/RecordTable.h"

namespace {

constexpr int kInReview = static_cast<int>(LevelState::InReview);
constexpr int kLive = static_cast<int>(LevelState::Live);

} // namespace

std::optional<Level> LevelQueries::GetLevelForID(int level_id) {
    return RecordTable<Level>(db_).Get(std::int64_t{level_id});
}

std::vector<Level> LevelQueries::GetLevelsForID(int level_id) {
    return RecordTable<Level>(db_).Select("WHERE id = ?", {std::int64_t{level_id}});
}

// Answers 0 for an unknown level and for one that is New, Removed or Ready; the stage id is given
// for InReview and Live levels.
int LevelQueries::GetStageIDforLevel(int level_id) {
    const auto level = GetLevelForID(level_id);
    if (!level || (level->state != kInReview && level->state != kLive)) return 0;
    return level->stage_id;
}

// An unknown level also gives 0, which a caller cannot tell from a stored difficulty of 0.
int LevelQueries::GetDiffcultyOfLevelID(int level_id) {
    const auto level = GetLevelForID(level_id);
    return level ? level->difficulty : 0;
}

// The state is a lower bound, not a match: minState 2 admits 2, 3 and 4, and minState 1 adds
// InReview.
std::vector<Level> LevelQueries::GetStageLevels(int stage_id, int minState) {
    return RecordTable<Level>(db_).Select("WHERE stage_id = ? AND state >= ? ORDER BY sort_order ASC",
                                          {std::int64_t{stage_id}, std::int64_t{minState}});
}

// live_date is not among the updated columns, so a row already in the file keeps its value.
void LevelQueries::UpdateLevel(int level_id, int stage_id, int creator, const std::string& last_change, int state,
                               const std::string& leveldata, int difficulty, float sort_order, int uploaded) {
    // Update first: a sync mostly changes rows the file already holds.
    const int changed = db_.Execute("UPDATE Level SET stage_id = ?, sort_order = ?, creator = ?, last_change = ?, "
                                    "state = ?, leveldata = ?, difficulty = ?, uploaded = ? WHERE id = ?",
                                    {std::int64_t{stage_id}, double{sort_order}, std::int64_t{creator}, last_change,
                                     std::int64_t{state}, leveldata, std::int64_t{difficulty}, std::int64_t{uploaded},
                                     std::int64_t{level_id}});
    if (changed != 0) return; // updated, or failed and logged
    Level level;
    level.id = level_id;
    level.stage_id = stage_id;
    level.sort_order = sort_order;
    level.creator = creator;
    level.last_change = last_change;
    level.state = state;
    level.leveldata = leveldata;
    level.uploaded = 1;
    level.difficulty = difficulty;
    RecordTable<Level>(db_).Insert(level);
}

// last_change starts as NULL. SQLite sorts NULL lowest, so such a level comes last in
// GetMostRecentLevelChanged and fails the date range of GetShowroomLevels until a date is set.
void LevelQueries::InsertNewLevel(int level_id, int stage_id, float sort_order, int state, int creator) {
    Logger::Log("insert new level:" + std::to_string(level_id));
    db_.Execute("INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, uploaded, "
                "difficulty, live_date) VALUES (?, ?, ?, ?, NULL, ?, NULL, 0, 0, NULL)",
                {std::int64_t{level_id}, std::int64_t{stage_id}, double{sort_order}, std::int64_t{creator},
                 std::int64_t{state}});
}

// Looks the level up first so that a missing one is logged; UpdateLevelState and
// UpdateLevelLastChange simply change no row in that case.
void LevelQueries::UpdateLevelData(int level_id, const std::string& leveldata, int uploaded) {
    if (!GetLevelForID(level_id)) {
        Logger::Log("UpdateLevel " + std::to_string(level_id) + " was not in db");
        return;
    }
    db_.Execute("UPDATE Level SET leveldata = ?, uploaded = ? WHERE id = ?",
                {leveldata, std::int64_t{uploaded}, std::int64_t{level_id}});
}

void LevelQueries::UpdateLevelState(int level_id, int state, int uploaded) {
    db_.Execute("UPDATE Level SET state = ?, uploaded = ? WHERE id = ?",
                {std::int64_t{state}, std::int64_t{uploaded}, std::int64_t{level_id}});
}

void LevelQueries::UpdateLevelLastChange(int level_id, const std::string& last_change) {
    db_.Execute("UPDATE Level SET last_change = ? WHERE id = ?", {last_change, std::int64_t{level_id}});
}

std::vector<Level> LevelQueries::GetLevelsByCreator(int creator) {
    return RecordTable<Level>(db_).Select("WHERE creator = ? ORDER BY id DESC", {std::int64_t{creator}});
}

// Leaves out state 2 alone, so Removed and Ready levels are still listed.
std::vector<Level> LevelQueries::GetLevelsByCreatorExcludingLive(int creator) {
    return RecordTable<Level>(db_).Select("WHERE creator = ? AND state != ? ORDER BY id DESC",
                                          {std::int64_t{creator}, std::int64_t{kLive}});
}

// Takes the nearest higher id among the creator's levels in state 0 to 2. With ids 10, 14 and 20,
// level 14 leads to 20, and 20 answers itself, as the search does not wrap round.
int LevelQueries::FindNextLevelByMe(int level_id, int creator) {
    const auto rows =
        RecordTable<Level>(db_).Select("WHERE creator = ? AND state <= ? AND id > ? ORDER BY id ASC LIMIT 1",
                                       {std::int64_t{creator}, std::int64_t{kLive}, std::int64_t{level_id}});
    return rows.empty() ? level_id : rows.front().id;
}

// Mirror of FindNextLevelByMe: the descending order makes the first row the nearest lower id, and
// the lowest level answers itself.
int LevelQueries::FindPrevLevelByMe(int level_id, int creator) {
    const auto rows =
        RecordTable<Level>(db_).Select("WHERE creator = ? AND state <= ? AND id < ? ORDER BY id DESC LIMIT 1",
                                       {std::int64_t{creator}, std::int64_t{kLive}, std::int64_t{level_id}});
    return rows.empty() ? level_id : rows.front().id;
}

std::optional<Level> LevelQueries::GetMostRecentLevelChanged() {
    auto rows = RecordTable<Level>(db_).Select("ORDER BY last_change DESC LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// Dates compare as text. "2024-05-05" sorts before "2024-05-05 08:00:00", so the whole first day
// is included, and the strict upper bound shuts out the day named by tomorrow. The limit keeps the
// 50 newest.
std::vector<Level> LevelQueries::GetShowroomLevels(const std::string& fromDay, const std::string& tomorrow) {
    return RecordTable<Level>(db_).Select(
        "WHERE state = ? AND stage_id = -1 AND last_change >= ? AND last_change < ? ORDER BY last_change DESC LIMIT 50",
        {std::int64_t{kInReview}, fromDay, tomorrow});
}

// Chooses by stage_id, not by state. The solutions go first because their subquery needs the level
// rows that the second statement deletes. SQLite refuses VACUUM inside a transaction, so the
// caller must not have one open.
void LevelQueries::RemoveLevelsNotLive() {
    db_.Execute("DELETE FROM LevelSolution WHERE level_id IN (SELECT id FROM Level WHERE stage_id <= 0 AND id != 999)");
    db_.Execute("DELETE FROM Level WHERE stage_id <= 0 AND id != 999");
    db_.Execute("VACUUM");
}
