#include "store/DatabaseFileCheck.h"

#include <string>
#include <system_error>

#include "store/db/Database.h"

namespace {

// SQLite writes whole pages: a file that ends inside a page lost its tail,
// even where the lost bytes happened to be zeros the check cannot miss.
std::string CutShort(Database& db, const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    const auto rows = db.Query("PRAGMA page_size");
    if (ec || !rows || rows->empty()) return {};
    const std::int64_t page = rows->front().Int("page_size");
    if (page <= 0 || size % static_cast<std::uintmax_t>(page) == 0) return {};
    return "is cut short: " + std::to_string(size) + " bytes, not whole pages of " + std::to_string(page);
}

} // namespace

DatabaseFileCheck::Result DatabaseFileCheck::Check(const std::filesystem::path& file,
                                                   const std::vector<std::string_view>& tables) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {false, "missing"};
    auto journal = file;
    journal += "-journal";
    // An empty file with a journal beside it may be rolled back to a whole one.
    if ((std::filesystem::file_size(file, ec) == 0 || ec) && !std::filesystem::exists(journal, ec))
        return {false, "empty file"};
    Result result{true, {}};
    Database db;
    // A damaged file is an expected finding here; the caller reports the one problem.
    db.SetQuiet(true);
    // Read-write, so that a journal left by a killed session is rolled back
    // before anything is judged: a read-only connection cannot do that and
    // would take a sound file for a damaged one.
    if (!db.Open(file, Database::OpenMode::ReadWrite)) {
        result = {false, "cannot be opened: " + db.LastError()};
    } else if (auto rows = db.Query("PRAGMA integrity_check(1)");
               !rows || rows->empty() || rows->front().Text("integrity_check") != "ok") {
        // The full check, not the quick one: only it compares indexes with their tables.
        result = {false,
                  "is damaged: " + (rows && !rows->empty() ? rows->front().Text("integrity_check") : db.LastError())};
    } else if (const std::string cut = CutShort(db, file); !cut.empty()) {
        result = {false, cut};
    } else {
        for (std::string_view table : tables) {
            if (!db.HasTable(table)) {
                result = {false, "lacks the table " + std::string(table)};
                break;
            }
        }
    }
    return result;
}

const std::vector<std::string_view>& DatabaseFileCheck::ContentTables() {
    static const std::vector<std::string_view> tables = {"Level",   "Stage",      "LevelSolution", "Localization",
                                                         "Product", "app_config", "Version"};
    return tables;
}

const std::vector<std::string_view>& DatabaseFileCheck::PlayerTables() {
    static const std::vector<std::string_view> tables = {"LevelStats", "LevelFeedback", "User", "Furniture", "Version"};
    return tables;
}
