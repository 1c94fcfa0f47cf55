#pragma once
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A result row of a counting or numbering query (no table).
struct SpentTimeSum {
    float spentTimeSum = 0.0f;

    static auto Fields() { return std::make_tuple(Col("spentTimeSum", &SpentTimeSum::spentTimeSum)); }
};
