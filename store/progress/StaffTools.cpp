/*
 * Applies bulk changes to a player's progress by running the ordinary unlock and solve calls over
 * many levels. Two of the tools take their levels straight from the content table by state,
 * without regard to stage; SolveLevelsTillStage walks the main map's stages instead. Resetting
 * clears the table and then hands the pending rows to the uploader.
 */
#include "store/progress/StaffTools.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Logger.h"
#include "store/db/Database.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelNumbering.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/LevelUnlocks.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/StageLocks.h"
#include "store/progress/StageUnlocking.h"
#include "store/progress/StatsUploader.h"

namespace {
std::vector<int> LiveOrInReviewLevelIds(Database& db) {
    std::vector<int> ids;
    for (const DbRow& row : db.Rows("SELECT id FROM main.Level WHERE state IN (1, 2)"))
        ids.push_back(static_cast<int>(row.Int("id")));
    return ids;
}
} // namespace

void StaffTools::UnlockAllLevels() {
    const auto ids = LiveOrInReviewLevelIds(ctx_.db);
    Logger::Log("Unlock all levels : " + std::to_string(ids.size()));
    for (int id : ids) {
        const auto row = stats_.Find(id);
        // Skips a level only when both it and its solution are unlocked; a level without a row
        // goes through both calls.
        if (row && row->unlocked && row->solution_unlocked) continue;
        unlocks_.UnlockLevel(id, true);
        unlocks_.UnlockSolution(id);
    }
}

void StaffTools::SolveAllLevels(bool exceptLastLevel) {
    // Stays 0 when there is no last stage or it lists no levels.
    int keep = 0;
    if (exceptLastLevel) {
        if (const auto last = numbering_.GetLastStage()) {
            const auto levels = ctx_.content.GetStageLevels(last->id);
            if (!levels.empty()) keep = levels.back().id;
        }
    }
    const auto ids = LiveOrInReviewLevelIds(ctx_.db);
    Logger::Log("Solve all levels : " + std::to_string(ids.size()));
    for (int id : ids) {
        if (exceptLastLevel && id == keep) continue;
        const auto row = stats_.Find(id);
        // A level without a statistics row is left alone, as is one already solved.
        if (row && row->solved == 0) unlocks_.SolveLevel(id, true);
    }
}

// Opens all the chosen stages first and solves in a second pass. With stageNumber 3 and ten levels
// in each stage, stages 1 and 2 are solved fully and stage 3 up to its ninth level.
void StaffTools::SolveLevelsTillStage(int stageNumber) {
    std::vector<std::pair<int, int>> opened; // stage number, stage id
    for (const Stage& stage : ctx_.content.GetStages(1)) {
        const int number = numbering_.GetStageNumber(stage.id);
        if (number > stageNumber) continue;
        if (locks_.IsStageLocked(stage.id)) stages_.UnlockStage(stage.id);
        opened.emplace_back(number, stage.id);
    }
    for (const auto& [number, stageId] : opened) {
        const auto levels = ctx_.content.GetStageLevels(stageId);
        for (size_t i = 0; i < levels.size(); ++i) {
            if (number == stageNumber && i + 1 == levels.size()) continue;
            unlocks_.SolveLevel(levels[i].id, true);
        }
    }
}

void StaffTools::ResetAllLevels() {
    // The reset comes first so that the upload sends the cleared values.
    stats_.ResetAll();
    uploader_.CheckLevelStatsToUpload(true);
}
