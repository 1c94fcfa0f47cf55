#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/Database.h"
#include "store/db/RecordMapping.h"

// Whole-record reads and writes of one table. The schema name is one of the
// store's constants ("main" or the attached player file), never a value.
template <class R>
class RecordTable {
public:
    explicit RecordTable(Database& db, std::string_view schema = "main") : db_(db), schema_(schema) {}

    std::string Name() const { return std::string(schema_) + "." + std::string(R::kTable); }
    std::string SelectSql() const { return "SELECT " + RecordMapping<R>::ColumnList() + " FROM " + Name(); }

    std::vector<R> Select(std::string_view where = {}, const DbParams& params = {}) {
        std::string sql = SelectSql();
        if (!where.empty()) sql += " " + std::string(where);
        std::vector<R> out;
        for (const DbRow& row : db_.Rows(sql, params)) out.push_back(RecordMapping<R>::FromRow(row));
        return out;
    }

    std::optional<R> Get(const DbValue& key) {
        auto rows = Select("WHERE " + std::string(R::kKey) + " = ?", {key});
        if (rows.empty()) return std::nullopt;
        return rows.front();
    }

    // Every column of the record; fails (logged) on a key that exists already.
    int Insert(const R& record) { return Write("INSERT INTO ", record); }
    int InsertOrReplace(const R& record) { return Write("INSERT OR REPLACE INTO ", record); }

private:
    int Write(std::string_view verb, const R& record) {
        const auto columns = RecordMapping<R>::Columns();
        std::string marks;
        for (size_t i = 0; i < columns.size(); ++i) marks += i ? ", ?" : "?";
        const std::string sql =
            std::string(verb) + Name() + " (" + RecordMapping<R>::ColumnList() + ") VALUES (" + marks + ")";
        return db_.Execute(sql, RecordMapping<R>::Values(record));
    }

    Database& db_;
    std::string_view schema_;
};
