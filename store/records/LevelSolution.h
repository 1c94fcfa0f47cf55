/*
 * Holds one level's solution text, with Fields() pairing each column name with its member.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// The recorded solution of one level, in its compressed text form.
struct LevelSolution {
    static constexpr std::string_view kTable = "LevelSolution";
    // The level's own id is the key, so there is no separate id and a level has one solution row.
    static constexpr std::string_view kKey = "level_id";

    int level_id = 0;
    std::string solution;
    std::string last_change;
    int uploaded = 0;

    static auto Fields() {
        return std::make_tuple(Col("level_id", &LevelSolution::level_id), Col("solution", &LevelSolution::solution),
                               Col("last_change", &LevelSolution::last_change),
                               Col("uploaded", &LevelSolution::uploaded));
    }
};
