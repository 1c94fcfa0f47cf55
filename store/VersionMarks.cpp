/*
 * Keeps named date marks in the Version tables of the player and content files. Sync marks are
 * written to both files and read back as the later of the two, while upgrade marks use the player
 * file alone and count by their mere presence.
 */
#include "store/VersionMarks.h"

#include "store/DbDate.h"

std::optional<std::string> VersionMarks::Mark(Database& connection, std::string_view name) {
    auto rows = connection.Rows("SELECT last_change FROM Version WHERE name = ?", {std::string(name)});
    if (rows.empty()) return std::nullopt;
    return rows.front().OptionalText("last_change");
}

bool VersionMarks::CheckDBVersion(std::string_view name) {
    return !player_.Rows("SELECT name FROM Version WHERE name = ?", {std::string(name)}).empty();
}

void VersionMarks::UpdateDBVersion(std::string_view name) {
    // The insert makes sure there is a row for the update to stamp; SQLite's datetime('now') is in
    // UTC.
    player_.Execute("INSERT OR IGNORE INTO Version (name) VALUES (?)", {std::string(name)});
    player_.Execute("UPDATE Version SET last_change = datetime('now') WHERE name = ?", {std::string(name)});
}

std::string VersionMarks::GetVersion(std::string_view name) {
    const auto inPlayer = player_.Rows("SELECT last_change FROM Version WHERE name = ?", {std::string(name)});
    // The player file decides whether a sync ever happened: without a row there, a mark in the
    // content file is ignored.
    if (inPlayer.empty()) return std::string(DbDate::kNeverSynced);
    const auto p = inPlayer.front().OptionalText("last_change");
    const auto c = Mark(content_, name);
    if (p && c) {
        const auto pDate = DbDate::ParseUtc(*p);
        const auto cDate = DbDate::ParseUtc(*c);
        // The dates are compared as parsed times, but the stored text is returned. On a tie the
        // content file's text is used; if either one does not parse, the player's mark is returned
        // below.
        if (pDate && cDate) return *pDate > *cDate ? *p : *c;
    }
    return p.value_or(std::string(DbDate::kNeverSynced));
}

void VersionMarks::UpdateVersion(std::string_view name, std::string_view last_change) {
    UpdateVersion(player_, name, last_change);
    UpdateVersion(content_, name, last_change);
}

void VersionMarks::UpdateVersion(Database& connection, std::string_view name, std::string_view last_change) {
    const int changed = connection.Execute("UPDATE Version SET last_change = ? WHERE name = ?",
                                           {std::string(last_change), std::string(name)});
    // Zero changed rows means the name has no mark yet, so it is added.
    if (changed == 0)
        connection.Execute("INSERT INTO Version (name, last_change) VALUES (?, ?)",
                           {std::string(name), std::string(last_change)});
}

std::string VersionMarks::GetVersion(Database& connection, std::string_view name) {
    return Mark(connection, name).value_or(std::string(DbDate::kNeverSynced));
}
