#pragma once
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A result row of a counting or numbering query (no table).
struct LevelNumberData {
    int level_number = 0;
    int stage_id = 0;

    static auto Fields() {
        return std::make_tuple(Col("level_number", &LevelNumberData::level_number),
                               Col("stage_id", &LevelNumberData::stage_id));
    }
};
