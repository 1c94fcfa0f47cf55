#pragma once
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A result row of a counting or numbering query (no table).
struct StageNumberData {
    int stage_number = 0;
    int stage_id = 0;
    float sort_order = 0.0f;

    static auto Fields() {
        return std::make_tuple(Col("stage_number", &StageNumberData::stage_number),
                               Col("stage_id", &StageNumberData::stage_id),
                               Col("sort_order", &StageNumberData::sort_order));
    }
};
