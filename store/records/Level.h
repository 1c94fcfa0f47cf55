/*
 * Holds one level of the content file, with Fields() pairing each column name with the member that
 * receives it.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A row of the content file's level catalogue.
struct Level {
    static constexpr std::string_view kTable = "Level";
    static constexpr std::string_view kKey = "id";

    int id = 0;
    int stage_id = 0;
    // As a float it lets a level sit between two others, such as 2.5 between 2 and 3; StageLocks
    // ignores negative values when it looks for a first level.
    float sort_order = 0.0f;
    int creator = 0;
    std::string last_change;
    // StoreContentLookups lists levels from state 2 up, or from 1 for beta testers.
    int state = 0;
    std::string leveldata;
    int uploaded = 0;
    int difficulty = 0;
    std::string live_date;

    static auto Fields() {
        return std::make_tuple(Col("id", &Level::id), Col("stage_id", &Level::stage_id),
                               Col("sort_order", &Level::sort_order), Col("creator", &Level::creator),
                               Col("last_change", &Level::last_change), Col("state", &Level::state),
                               Col("leveldata", &Level::leveldata), Col("uploaded", &Level::uploaded),
                               Col("difficulty", &Level::difficulty), Col("live_date", &Level::live_date));
    }

    std::string ToString() const {
        return "[level id: Id=" + std::to_string(id) + ", creator=" + std::to_string(creator) + "]";
    }
};
