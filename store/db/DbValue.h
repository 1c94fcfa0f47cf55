#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One SQLite value as it is bound or read: NULL, INTEGER, REAL or TEXT.
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One result row, copied out of the statement, columns by name.
class DbRow {
public:
    void Set(std::string name, DbValue value);
    bool Has(std::string_view name) const;
    bool IsNull(std::string_view name) const;
    // NULL and missing columns read as 0 / empty text.
    std::int64_t Int(std::string_view name) const;
    double Real(std::string_view name) const;
    std::string Text(std::string_view name) const;
    std::optional<std::string> OptionalText(std::string_view name) const;
    // The value as stored; NULL for a missing column.
    DbValue Value(std::string_view name) const;

private:
    const DbValue* Find(std::string_view name) const;
    std::map<std::string, DbValue, std::less<>> values_; // SQLite names fold case: keys are lower case
};

using DbRows = std::vector<DbRow>;
using DbParams = std::vector<DbValue>;
