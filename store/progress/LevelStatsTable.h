#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/records/LevelStats.h"

class Database;

// The player file's LevelStats rows.
class LevelStatsTable {
public:
    using Column = std::pair<std::string_view, int>;

    LevelStatsTable(Database& db, std::string_view schema) : db_(db), schema_(schema) {}

    std::optional<LevelStats> Find(int level_id);
    // The row, or a new one holding zeros, inserted.
    LevelStats GetOrCreate(int level_id);
    // Writes the named columns of one row; false when the write failed (logged).
    bool Update(int level_id, std::initializer_list<Column> columns);
    std::vector<LevelStats> All();
    std::vector<LevelStats> PendingUploads();
    int SumTimeSpent();
    bool ResetAll();

    std::string Name() const { return std::string(schema_) + ".LevelStats"; }

private:
    Database& db_;
    std::string_view schema_;
};
