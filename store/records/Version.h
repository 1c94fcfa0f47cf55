#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A sync or upgrade mark; the table exists in both files.
struct Version {
    static constexpr std::string_view kTable = "Version";
    static constexpr std::string_view kKey = "name";

    std::string name;
    std::string last_change;

    static auto Fields() {
        return std::make_tuple(Col("name", &Version::name), Col("last_change", &Version::last_change));
    }
};
