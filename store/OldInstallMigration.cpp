/*
 * Copies old progress between two open databases. Both source tables are read in full first, then
 * written through CopyRows inside one transaction on the target. A failure at any step ends in
 * false, and only a successful commit gives true.
 */
#include "store/OldInstallMigration.h"

#include <array>
#include <string>

#include "core/Logger.h"

namespace {

// The order here must match the placeholders in kStatsInsert: the first name feeds the first "?",
// and so on for all twelve.
constexpr std::array<const char*, 12> kStatsColumns = {"level_id",          "restarts",   "unlocked", "solved",
                                                       "solution_unlocked", "p1",         "p2",       "p3",
                                                       "solved_times",      "time_spent", "stars",    "uploaded"};
constexpr const char* kStatsInsert =
    "INSERT INTO LevelStats (level_id, restarts, unlocked, solved, solution_unlocked, p1, p2, p3, solved_times, "
    "time_spent, stars, uploaded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr std::array<const char*, 7> kFeedbackColumns = {"id",   "user_id", "leveL_id",     "comment",
                                                         "date", "unread",  "from_username"};
constexpr const char* kFeedbackInsert =
    "INSERT INTO LevelFeedback (id, user_id, leveL_id, comment, date, unread, from_username) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)";

} // namespace

bool OldInstallMigration::CopyRows(Database& to, const char* table, const DbRows& rows, const char* insertSql,
                                   const char* const* columns, size_t columnCount) {
    for (const DbRow& row : rows) {
        DbParams values;
        for (size_t c = 0; c < columnCount; ++c) values.push_back(row.Value(columns[c]));
        // Exactly one row must be added; zero rows and an error both stop the copy.
        if (to.Execute(insertSql, values) != 1) {
            Logger::Error(std::string("old progress could not be carried over into ") + table + ": " + to.LastError());
            return false;
        }
    }
    return true;
}

bool OldInstallMigration::CopyProgressFromLocalDBToPlayerDB(Database& from, Database& to) {
    const auto stats = from.Query("SELECT * FROM LevelStats");
    const auto feedback =
        from.Query("SELECT * FROM LevelFeedback WHERE id >= ?", {std::int64_t{kFirstFeedbackIdCarried}});
    // A failed query differs from an empty table: empty results pass through the copy and still
    // end in true.
    if (!stats || !feedback) {
        Logger::Error("old progress could not be read: " + from.LastError());
        return false;
    }
    Transaction transaction(to);
    if (!transaction.Began()) return false;
    if (!CopyRows(to, "LevelStats", *stats, kStatsInsert, kStatsColumns.data(), kStatsColumns.size())) return false;
    if (!CopyRows(to, "LevelFeedback", *feedback, kFeedbackInsert, kFeedbackColumns.data(), kFeedbackColumns.size()))
        return false;
    // LocalDBSetup removes the set-aside old file once it gets true, so a failed commit must be
    // passed on.
    if (!transaction.Commit()) return false;
    Logger::Log("••• LevelStats copied: " + std::to_string(stats->size()) + "\n");
    Logger::Log("••• LevelFeedback copied: " + std::to_string(feedback->size()));
    return true;
}
