#pragma once
#include <optional>
#include <string>

#include "store/records/LevelAnalyticsInfo.h"
#include "store/records/Stage.h"

struct ProgressContext;

// The numbers and names under which levels and stages are shown and reported.
class LevelNumbering {
public:
    explicit LevelNumbering(ProgressContext& ctx) : ctx_(ctx) {}

    int GetStageNumber(int stage_id);
    int GetStageIndex(int stage_id);
    std::optional<LevelAnalyticsInfo> GetLevelAnalyticsInfo(int level_id);
    std::string GetNameOfLevel(int level_id);
    int GetLevelNumber(int levelId, int stageId);
    int GetIndexOfLevel(int level_id);
    int GetLevelCount(int stage_id);
    int GetNumberOfStageLevels(int picker_id);

    std::optional<Stage> GetStageByNumber(int stageNum);
    std::optional<Stage> GetFirstStage() { return GetStageByNumber(1); }
    std::optional<Stage> GetLastStage();
    int GetStageId(int stageIndex, bool insane);

    // Levels of the stages before a stage number, for the running level number.
    static int LevelOffsetOfStage(int stage_number);

private:
    int Count(const std::string& sql, int id);

    ProgressContext& ctx_;
};
