/*
 * Looks up, lists and stores rows of the Stage table. UpdateStage is an insert-or-update built on
 * GetStageForID, and every read goes to the database again because nothing is cached here.
 */
#include "store/StageQueries.h"

#include "core/Logger.h"
#include "store/db/RecordTable.h"

std::optional<Stage> StageQueries::GetStageForID(int stage_id) {
    return RecordTable<Stage>(db_).Get(std::int64_t{stage_id});
}

int StageQueries::GetPickerIDforStageID(int stage_id) {
    const auto stage = GetStageForID(stage_id);
    // 0 stands for an unknown stage as well as for a stage that shows on both pickers; callers
    // that must tell them apart need GetStageForID.
    return stage ? stage->picker_id : 0;
}

void StageQueries::UpdateStage(int stage_id, const std::string& title, const std::string& last_change, int state,
                               int theme_index, const std::string& stagedata, int required_score_to_unlock,
                               float sort_order, int picker_id) {
    Stage stage;
    stage.id = stage_id;
    stage.title = title;
    stage.last_change = last_change;
    stage.state = state;
    stage.theme_index = theme_index;
    stage.stagedata = stagedata;
    stage.required_score_to_unlock = required_score_to_unlock;
    stage.picker_id = picker_id;
    stage.sort_order = sort_order;
    if (!GetStageForID(stage_id)) {
        RecordTable<Stage>(db_).Insert(stage);
        return;
    }
    // Values are bound by position, so this list must follow the order of the question marks,
    // which differs from the parameter order: picker_id and sort_order come before
    // required_score_to_unlock.
    db_.Execute("UPDATE Stage SET title = ?, last_change = ?, state = ?, theme_index = ?, picker_id = ?, "
                "sort_order = ?, required_score_to_unlock = ?, stagedata = ? WHERE id = ?",
                {title, last_change, std::int64_t{state}, std::int64_t{theme_index}, std::int64_t{picker_id},
                 double{sort_order}, std::int64_t{required_score_to_unlock}, stagedata, std::int64_t{stage_id}});
    Logger::Log("update stage " + stage.ToString() + "]");
}

std::vector<Stage> StageQueries::GetStages(int picker_id, int minState, int hiddenStage) {
    // The parentheses matter because AND binds tighter than OR: without them a stage of picker 0
    // would skip the minState test, and one of the asked picker would skip the hiddenStage test.
    return RecordTable<Stage>(db_).Select(
        "WHERE state >= ? AND (picker_id = ? OR picker_id = 0) AND id != ? ORDER BY sort_order ASC",
        {std::int64_t{minState}, std::int64_t{picker_id}, std::int64_t{hiddenStage}});
}

std::optional<Stage> StageQueries::GetMostRecentStageChanged() {
    auto rows = RecordTable<Stage>(db_).Select("ORDER BY last_change DESC LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return rows.front();
}
