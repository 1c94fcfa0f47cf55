/*
 * Describes one row of level progress and how it maps to its table. Fields pairs each column name
 * with the member that holds it, and kTable and kKey name the table and its key column. The
 * counters and flags are plain ints that start at 0.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// The player's progress on one level; a new row holds 0 but for level_id.
struct LevelStats {
    static constexpr std::string_view kTable = "LevelStats";
    static constexpr std::string_view kKey = "level_id";

    int level_id = 0;
    int unlocked = 0;
    int solved = 0;
    int solution_unlocked = 0;
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int time_spent = 0;
    int restarts = 0;
    int solved_times = 0;
    int stars = 0;
    int uploaded = 0;

    // Each column name is spelled like its member. A new column needs both a member and an entry
    // here, since a member left out of the tuple has no column name tied to it.
    static auto Fields() {
        return std::make_tuple(Col("level_id", &LevelStats::level_id), Col("unlocked", &LevelStats::unlocked),
                               Col("solved", &LevelStats::solved),
                               Col("solution_unlocked", &LevelStats::solution_unlocked), Col("p1", &LevelStats::p1),
                               Col("p2", &LevelStats::p2), Col("p3", &LevelStats::p3),
                               Col("time_spent", &LevelStats::time_spent), Col("restarts", &LevelStats::restarts),
                               Col("solved_times", &LevelStats::solved_times), Col("stars", &LevelStats::stars),
                               Col("uploaded", &LevelStats::uploaded));
    }

    // Prints three of the fields: level 7, unlocked but not solved, reads "[Level: Id=7,
    // unlocked=1 solved=0 ]".
    std::string ToString() const {
        return "[Level: Id=" + std::to_string(level_id) + ", unlocked=" + std::to_string(unlocked) +
               " solved=" + std::to_string(solved) + " ]";
    }
};
