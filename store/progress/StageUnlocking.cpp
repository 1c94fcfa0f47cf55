/*
 * Opens stages by unlocking their first level through LevelUnlocks. UnlockStage does so on request
 * for one stage, and UnlockStages repeats it along the main map. CheckUnlockStages covers two
 * pickers and acts only on a picker where the player has solved nothing yet.
 */
#include "store/progress/StageUnlocking.h"

#include <string>

#include "core/Logger.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/LevelUnlocks.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/ProgressTotals.h"
#include "store/progress/StageLocks.h"

namespace {
constexpr int kMainMap = 1;
constexpr int kVeryHardMap = 2;
} // namespace

int StageUnlocking::UnlockStage(int stage_id) {
    const auto first = locks_.FirstLevelIdAnyState(stage_id);
    if (!first) {
        Logger::Log("No levels found in stage:" + std::to_string(stage_id));
        return -1;
    }
    unlocks_.UnlockLevel(*first, true);
    return *first;
}

void StageUnlocking::UnlockStages(int id) {
    const auto stages = ctx_.content.GetStages(kMainMap);
    // Points into stages, so that list must not change while target is in use.
    const Stage* target = nullptr;
    for (const Stage& stage : stages)
        if (stage.id == id) target = &stage;
    if (!target || stages.empty()) return;
    const int firstStageId = stages.front().id;
    for (const Stage& stage : stages) {
        // Stages are chosen by sort_order, so with a target at 3 those at 4 and 5 stay as they
        // are.
        if (stage.sort_order > target->sort_order) continue;
        if (stage.id == firstStageId || !locks_.IsStageLocked(stage.id)) continue;
        UnlockStage(stage.id);
        if (stage.id == id) break;
    }
}

void StageUnlocking::CheckUnlockStages() {
    CheckUnlockStages(kMainMap);
    CheckUnlockStages(kVeryHardMap);
}

void StageUnlocking::CheckUnlockStages(int picker) {
    const auto stages = ctx_.content.GetStages(picker);
    const int solved = totals_.GetNumberOfSolvedLevels(picker);
    int threshold = 0;
    for (const Stage& stage : stages) {
        // With nothing solved, the first stage passes at threshold 0; a later one passes only if
        // the stages before it list no levels.
        if (solved >= threshold) {
            const auto first = locks_.FirstListedLevelId(stage.id);
            if (first && solved == 0 && stage.id > 0) {
                const auto row = stats_.Find(*first);
                if (!row || row->unlocked == 0) {
                    Logger::Log("unlock first level in stage:" + std::to_string(stage.id));
                    unlocks_.UnlockLevel(*first, false);
                }
            }
        }
        const int n = static_cast<int>(ctx_.content.GetStageLevels(stage.id).size());
        // A stage of up to 9 levels adds them all, a larger one two fewer: 9 adds 9, 12 adds 10.
        threshold += n > 9 ? n - 2 : n;
    }
}
