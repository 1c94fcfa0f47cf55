/*
 * Wraps an SQLite connection and gives scoped transactions on top of it. Every statement goes
 * through Query, which takes a prepared statement from the cache, binds the values, reads all rows
 * and resets the statement for its next use; Rows and Execute only reshape its result. Scripts are
 * the exception and go straight to SQLite. Failures are returned as values, with the text kept in
 * lastError_ and logged unless the connection is quiet.
 */
#include "store/db/Database.h"

#include <sqlite3.h>

#include <utility>

#include "platform/Log.h"

namespace {

// The player file is reached through two connections: wait for the other one
// instead of failing at once.
constexpr int kBusyTimeoutMs = 5000;

// Only ReadWriteCreate may make a new file; the other two modes fail when the file is missing.
int FlagsFor(Database::OpenMode mode) {
    switch (mode) {
    case Database::OpenMode::ReadOnly: return SQLITE_OPEN_READONLY;
    case Database::OpenMode::ReadWrite: return SQLITE_OPEN_READWRITE;
    case Database::OpenMode::ReadWriteCreate: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    // Reached only by a value outside the enumeration, which then gets the least access.
    return SQLITE_OPEN_READONLY;
}

// Keeps the type SQLite stored for this very value, which may differ from row to row within a
// column. Texts and blobs both come back as strings.
DbValue ColumnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, i);
    case SQLITE_NULL: return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        // Asked after the text, since fetching it may convert the value and change its length.
        // Using the length keeps zero bytes inside the value.
        const int size = sqlite3_column_bytes(stmt, i);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string{};
    }
    }
}

} // namespace

Database::~Database() { Close(); }

Database::Database(Database&& other) noexcept :
    db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), statements_(std::move(other.statements_)),
    lastError_(std::move(other.lastError_)) {
    // A moved-from container may still hold entries; left there, the other object's destructor
    // would finalize statements that now belong to this one.
    other.statements_.clear();
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // Releases this object's own statements and connection before their handles are
        // overwritten.
        Close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        statements_ = std::move(other.statements_);
        other.statements_.clear();
        lastError_ = std::move(other.lastError_);
    }
    return *this;
}

bool Database::Open(const std::filesystem::path& path, OpenMode mode) {
    // Opening again replaces the connection, and the cached statements of the old one go with it.
    Close();
    path_ = path;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.string().c_str(), &db, FlagsFor(mode), nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and the message is read from
        // it; without one only the code can be put into words.
        lastError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        Report("MySQL error: " + lastError_ + " (" + path.string() + ")");
        // The failed handle still has to be closed; closing a null one does nothing.
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
    return true;
}

void Database::FinalizeAll() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
}

void Database::Close() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones, and the handle would leak.
    FinalizeAll();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Database::Report(const std::string& line) const {
    if (!quiet_) platform::Log::Error(line);
}

void Database::Fail(std::string_view what) {
    lastError_ = db_ ? sqlite3_errmsg(db_) : "database is not open";
    Report("MySQL error: " + lastError_ + " in " + std::string(what));
}

// Gives the cached statement for exactly this text, compiling it on first use. The cache owns it,
// so callers must not finalize it. Values belong in parameters: each different text adds an entry
// that stays until Close.
sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (!db_) {
        Fail(sql);
        return nullptr;
    }
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    // No tail is asked for, so only the first statement of a text is compiled; several at once
    // need ExecuteScript.
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
        Fail(sql);
        return nullptr;
    }
    statements_.emplace(std::string(sql), stmt);
    return stmt;
}

bool Database::Bind(sqlite3_stmt* stmt, const DbParams& params) {
    // SQLite would treat a parameter left unbound as NULL, so a wrong count is refused before
    // anything runs.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt)) {
        lastError_ = "wrong number of bound values";
        Report("MySQL error: " + lastError_ + " in " + std::string(sqlite3_sql(stmt)));
        return false;
    }
    // SQLite numbers parameters from 1, not 0.
    int i = 1;
    for (const DbValue& value : params) {
        int rc = SQLITE_OK;
        if (auto n = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(stmt, i, *n);
        else if (auto d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, i, *d);
        else if (auto s = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(stmt, i, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(stmt, i);
        if (rc != SQLITE_OK) {
            Fail(sqlite3_sql(stmt));
            return false;
        }
        ++i;
    }
    return true;
}

// Gives no value on failure and an empty list when the statement succeeded without rows. Rows are
// copied out completely, so they stay valid after the statement is reused.
std::optional<DbRows> Database::Query(std::string_view sql, const DbParams& params) {
    sqlite3_stmt* stmt = Prepare(sql);
    if (!stmt) return std::nullopt;
    DbRows rows;
    bool ok = Bind(stmt, params);
    while (ok) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            Fail(sql);
            // Rows read before the error are dropped, so a caller never takes a partial result for
            // a full one.
            ok = false;
            break;
        }
        DbRow row;
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) row.Set(sqlite3_column_name(stmt, c), ColumnValue(stmt, c));
        rows.push_back(std::move(row));
    }
    // Runs after failures too. The reset ends the read and frees the statement for its next use;
    // it does not clear the bound values, which is why the second call follows.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!ok) return std::nullopt;
    return rows;
}

// For callers that treat a failed query like one that found nothing.
DbRows Database::Rows(std::string_view sql, const DbParams& params) {
    auto rows = Query(sql, params);
    return rows ? std::move(*rows) : DbRows{};
}

int Database::Execute(std::string_view sql, const DbParams& params) {
    if (!Query(sql, params)) return kError;
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE. After other statements, such
    // as BEGIN, the number is left from earlier work, so only the comparison with kError means
    // something there.
    return sqlite3_changes(db_);
}

bool Database::ExecuteScript(std::string_view sql) {
    if (!db_) {
        Fail("script");
        return false;
    }
    char* message = nullptr;
    // sqlite3_exec needs a terminated string, which a view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        lastError_ = message ? message : "unknown failure";
        // SQLite allocated the message, so it is freed here once copied.
        sqlite3_free(message);
        Report("MySQL error: " + lastError_ + " in script");
        return false;
    }
    return true;
}

bool Database::Attach(const std::filesystem::path& file, std::string_view schema) {
    // A schema name cannot be bound; it is one of the store's own constants.
    return Execute("ATTACH DATABASE ? AS " + std::string(schema), {file.string()}) != kError;
}

// Looks in the table list of the given schema, so attached files can be asked as well. A failed
// query also gives false.
bool Database::HasTable(std::string_view table, std::string_view schema) {
    const std::string sql = "SELECT name FROM " + std::string(schema) + ".sqlite_master WHERE type='table' AND name=?";
    auto rows = Query(sql, {std::string(table)});
    return rows && !rows->empty();
}

// IMMEDIATE takes the write lock at the start, so waiting for another connection happens here and
// not in the middle of the work. Inside an open transaction SQLite refuses the BEGIN; this object
// then neither commits nor rolls back the outer one.
Transaction::Transaction(Database& db) : db_(db) { began_ = db_.Execute("BEGIN IMMEDIATE") != Database::kError; }

Transaction::~Transaction() {
    // Leaving the scope without a successful Commit undoes the work, whether by an early return or
    // an exception.
    if (began_ && !done_) db_.Execute("ROLLBACK");
}

bool Transaction::Commit() {
    if (!began_ || done_) return false;
    // A COMMIT that fails leaves done_ false, so it can be tried again, and otherwise the
    // destructor rolls back.
    done_ = db_.Execute("COMMIT") != Database::kError;
    return done_;
}
