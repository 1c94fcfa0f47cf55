#pragma once

// Where a level sits for the analytics events.
struct LevelAnalyticsInfo {
    int level_number_in_stage = 0;
    int stage_number = 0;
    int unique_level_number = 0;

    LevelAnalyticsInfo() = default;
    LevelAnalyticsInfo(int level_number_in_stage, int stage_number, int unique_level_number) :
        level_number_in_stage(level_number_in_stage), stage_number(stage_number),
        unique_level_number(unique_level_number) {}
};
