/*
 * Reads and writes the LevelStats rows of one schema, using RecordTable for whole rows and SQL
 * built here for single columns. Update makes no row, so callers that need one go through
 * GetOrCreate first.
 */
#include "store/progress/LevelStatsTable.h"

#include "store/db/Database.h"
#include "store/db/RecordTable.h"

namespace {
// Only our own column names reach the statement text; values are bound.
bool IsStatsColumn(std::string_view name) {
    for (std::string_view column : RecordMapping<LevelStats>::Columns())
        if (column == name && name != LevelStats::kKey) return true;
    return false;
}
} // namespace

std::optional<LevelStats> LevelStatsTable::Find(int level_id) {
    return RecordTable<LevelStats>(db_, schema_).Get(DbValue(std::int64_t{level_id}));
}

LevelStats LevelStatsTable::GetOrCreate(int level_id) {
    if (auto row = Find(level_id)) return *row;
    LevelStats row;
    row.level_id = level_id;
    RecordTable<LevelStats>(db_, schema_).Insert(row);
    return row;
}

bool LevelStatsTable::Update(int level_id, std::initializer_list<Column> columns) {
    std::string sets;
    DbParams params;
    for (const auto& [name, value] : columns) {
        // One unknown name drops the whole update before anything is written.
        if (!IsStatsColumn(name)) return false;
        if (!sets.empty()) sets += ", ";
        sets += std::string(name) + " = ?";
        params.emplace_back(std::int64_t{value});
    }
    if (sets.empty()) return true;
    // The level id is bound last to match the WHERE: solved 1 and p1 5 become "solved = ?, p1 = ?"
    // with the values 1, 5 and the id.
    params.emplace_back(std::int64_t{level_id});
    return db_.Execute("UPDATE " + Name() + " SET " + sets + " WHERE level_id = ?", params) != Database::kError;
}

std::vector<LevelStats> LevelStatsTable::All() { return RecordTable<LevelStats>(db_, schema_).Select(); }

std::vector<LevelStats> LevelStatsTable::PendingUploads() {
    return RecordTable<LevelStats>(db_, schema_).Select("WHERE uploaded = 0");
}

int LevelStatsTable::SumTimeSpent() {
    // SUM over no rows is NULL, which COALESCE turns into 0.
    const DbRows rows = db_.Rows("SELECT COALESCE(SUM(time_spent), 0) AS spentTimeSum FROM " + Name());
    return rows.empty() ? 0 : static_cast<int>(rows.front().Int("spentTimeSum"));
}

bool LevelStatsTable::ResetAll() {
    // The rows stay and uploaded returns to 0, so PendingUploads lists them again.
    return db_.Execute("UPDATE " + Name() +
                       " SET unlocked = 0, solved = 0, solution_unlocked = 0, time_spent = 0, restarts = 0,"
                       " solved_times = 0, stars = 0, uploaded = 0, p1 = 0, p3 = 0") != Database::kError;
}
