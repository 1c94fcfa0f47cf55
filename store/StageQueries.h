#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/db/Database.h"
#include "store/records/Stage.h"

// Reads and writes of the content file's Stage table.
class StageQueries {
public:
    explicit StageQueries(Database& content) : db_(content) {}

    std::optional<Stage> GetStageForID(int stage_id);
    int GetPickerIDforStageID(int stage_id);
    void UpdateStage(int stage_id, const std::string& title, const std::string& last_change, int state, int theme_index,
                     const std::string& stagedata, int required_score_to_unlock, float sort_order, int picker_id);
    // Listed stages of a picker (picker 0 shows on both), without the hidden one.
    std::vector<Stage> GetStages(int picker_id, int minState, int hiddenStage);
    std::optional<Stage> GetMostRecentStageChanged();

private:
    Database& db_;
};
