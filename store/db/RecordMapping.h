/*
 * Turns a record into column names and bound values, and a result row back into a record, from the
 * one list that R::Fields() returns. Columns, ColumnList and Values walk that list in the same
 * order, which is what lines up an INSERT's names with its values. FromRow looks columns up by
 * name, so their order in the row does not matter.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "store/db/DbValue.h"

// One column of a record: its name and the member that holds it.
template <class R, class M>
struct Field {
    // A view, not a copy: the text must outlive the Field, as a string literal does.
    std::string_view name;
    M R::*member;
};

// Deduces R and M from the member pointer, so Fields() need not spell them out.
template <class R, class M>
constexpr Field<R, M> Col(std::string_view name, M R::*member) {
    return {name, member};
}

// Maps a record class to the table of its name, property by column name.
// A record declares kTable, kKey and Fields() (its columns in table order).
template <class R>
class RecordMapping {
public:
    static std::vector<std::string_view> Columns() {
        std::vector<std::string_view> names;
        std::apply([&](const auto&... f) { (names.push_back(f.name), ...); }, R::Fields());
        return names;
    }

    static std::string ColumnList() {
        std::string out;
        for (std::string_view name : Columns()) {
            if (!out.empty()) out += ", ";
            out += name;
        }
        return out;
    }

    static R FromRow(const DbRow& row) {
        R record{};
        std::apply([&](const auto&... f) { (Read(row, f.name, record.*(f.member)), ...); }, R::Fields());
        return record;
    }

    static DbParams Values(const R& record) {
        DbParams values;
        // The comma fold runs left to right, so the second field gives the second value.
        std::apply([&](const auto&... f) { (values.push_back(ToValue(record.*(f.member))), ...); }, R::Fields());
        return values;
    }

private:
    // The member's type picks the reader at compile time. NULL or a missing column gives empty
    // text, 0 or false.
    template <class M>
    static void Read(const DbRow& row, std::string_view name, M& out) {
        if constexpr (std::is_same_v<M, std::string>)
            out = row.Text(name);
        else if constexpr (std::is_same_v<M, bool>)
            out = row.Int(name) != 0;
        else if constexpr (std::is_floating_point_v<M>)
            out = static_cast<M>(row.Real(name));
        else
            out = static_cast<M>(row.Int(name));
    }

    template <class M>
    static DbValue ToValue(const M& value) {
        // Integers and bool share the last branch: true is bound as 1, which Read turns back with
        // != 0.
        if constexpr (std::is_same_v<M, std::string>)
            return value;
        else if constexpr (std::is_floating_point_v<M>)
            return static_cast<double>(value);
        else
            return static_cast<std::int64_t>(value);
    }
};
