#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// One named setting of the content file; named after its table.
struct app_config {
    static constexpr std::string_view kTable = "app_config";
    static constexpr std::string_view kKey = "prop";

    std::string prop;
    std::string val;

    static auto Fields() { return std::make_tuple(Col("prop", &app_config::prop), Col("val", &app_config::val)); }
};
