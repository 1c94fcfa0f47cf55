#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/db/DbValue.h"

struct sqlite3;
struct sqlite3_stmt;

// One SQLite connection. Statements are prepared once and cached by their
// text; values are always bound, never spliced into the text. Rows are copied
// out before a query returns, so no statement stays open between calls.
// Every failure is logged as "MySQL error: " + SQLite's text.
class Database {
public:
    enum class OpenMode { ReadOnly, ReadWrite, ReadWriteCreate };

    // Answer of Execute on failure; distinct from any count of changed rows.
    static constexpr int kError = -1;

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    bool Open(const std::filesystem::path& path, OpenMode mode);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // Runs one statement that returns no rows; the number of changed rows or kError.
    int Execute(std::string_view sql, const DbParams& params = {});
    // Rows of one query, or nothing when it failed.
    std::optional<DbRows> Query(std::string_view sql, const DbParams& params = {});
    // As Query, with a failure answering no rows (already logged).
    DbRows Rows(std::string_view sql, const DbParams& params = {});
    // Several statements without values (schema scripts).
    bool ExecuteScript(std::string_view sql);
    // Attaches another file under a fixed schema name; the path is bound.
    bool Attach(const std::filesystem::path& file, std::string_view schema);
    bool HasTable(std::string_view table, std::string_view schema = "main");

    const std::string& LastError() const { return lastError_; }
    // For probes where a failure is an expected answer: no log lines.
    void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    bool Bind(sqlite3_stmt* stmt, const DbParams& params);
    void Fail(std::string_view what);
    void Report(const std::string& line) const;
    void FinalizeAll();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    std::string lastError_;
    bool quiet_ = false;
};

// BEGIN IMMEDIATE ... COMMIT; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Began() const { return began_; }
    bool Commit();

private:
    Database& db_;
    bool began_ = false;
    bool done_ = false;
};
