#include "store/DatabaseFileCheck.h"

#include <system_error>

#include "store/db/Database.h"

DatabaseFileCheck::Result DatabaseFileCheck::Check(const std::filesystem::path& file,
                                                   const std::vector<std::string_view>& tables) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {false, "missing"};
    if (std::filesystem::file_size(file, ec) == 0 || ec) return {false, "empty file"};
    Result result{true, {}};
    Database db;
    // A damaged file is an expected finding here; the caller reports the one problem.
    db.SetQuiet(true);
    if (!db.Open(file, Database::OpenMode::ReadOnly)) {
        result = {false, "cannot be opened: " + db.LastError()};
    } else if (auto rows = db.Query("PRAGMA quick_check"); !rows || rows->empty() || rows->front().Text("quick_check") != "ok") {
        result = {false, "is damaged: " + (rows && !rows->empty() ? rows->front().Text("quick_check") : db.LastError())};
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
    static const std::vector<std::string_view> tables = {"LevelStats", "LevelFeedback", "User", "Furniture",
                                                         "Version"};
    return tables;
}
