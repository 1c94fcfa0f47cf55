/*
 * Stores row values under lower-cased column names and converts them on reading. Set folds the
 * name as it stores and Find folds it as it looks up, so both sides must keep using Folded. The
 * typed readers go through Find, and a missing column or a value they cannot convert gives a
 * default instead of an error.
 */
#include "store/db/DbValue.h"

#include <cctype>
#include <limits>

namespace {

std::string Folded(std::string_view name) {
    std::string out(name);
    // tolower is undefined for negative values, hence the cast through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// Names that differ in case share one entry: setting ID and then id keeps the second value.
void DbRow::Set(std::string name, DbValue value) { values_[Folded(name)] = std::move(value); }

const DbValue* DbRow::Find(std::string_view name) const {
    auto it = values_.find(Folded(name));
    return it == values_.end() ? nullptr : &it->second;
}

bool DbRow::Has(std::string_view name) const { return Find(name) != nullptr; }

// True for a missing column too; Has tells the two apart.
bool DbRow::IsNull(std::string_view name) const {
    const DbValue* v = Find(name);
    return !v || std::holds_alternative<std::monostate>(*v);
}

std::int64_t DbRow::Int(std::string_view name) const {
    const DbValue* v = Find(name);
    if (!v) return 0;
    if (auto i = std::get_if<std::int64_t>(v)) return *i;
    if (auto d = std::get_if<double>(v)) {
        // Checked before the conversion, which is undefined out of range.
        if (!(*d == *d)) return 0;
        // As a double this bound rounds up to 2^63, one past the largest int64, so equality must
        // clamp as well.
        if (*d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (*d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(*d);
    }
    if (auto s = std::get_if<std::string>(v)) {
        try {
            // A leading number is enough: "12abc" gives 12. Text without one, or out of range,
            // throws and reads as 0, where a REAL would clamp.
            return std::stoll(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

double DbRow::Real(std::string_view name) const {
    const DbValue* v = Find(name);
    if (!v) return 0.0;
    if (auto d = std::get_if<double>(v)) return *d;
    if (auto i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    if (auto s = std::get_if<std::string>(v)) {
        try {
            return std::stod(*s);
        } catch (...) {
            return 0.0;
        }
    }
    return 0.0;
}

std::string DbRow::Text(std::string_view name) const { return OptionalText(name).value_or(std::string{}); }

std::optional<std::string> DbRow::OptionalText(std::string_view name) const {
    const DbValue* v = Find(name);
    if (!v) return std::nullopt;
    if (auto s = std::get_if<std::string>(v)) return *s;
    if (auto i = std::get_if<std::int64_t>(v)) return std::to_string(*i);
    // to_string writes six decimals, so 0.5 becomes "0.500000".
    if (auto d = std::get_if<double>(v)) return std::to_string(*d);
    return std::nullopt;
}

DbValue DbRow::Value(std::string_view name) const {
    const DbValue* v = Find(name);
    return v ? *v : DbValue{};
}
