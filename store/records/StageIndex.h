#pragma once
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A result row of a counting or numbering query (no table).
struct StageIndex {
    int stageIndex = 0;

    static auto Fields() { return std::make_tuple(Col("stageIndex", &StageIndex::stageIndex)); }
};
