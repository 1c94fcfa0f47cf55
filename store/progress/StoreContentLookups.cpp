/*
 * Supplies default release rules when none are given and refreshes the first-stage rule before
 * listing stages.
 */
#include "store/progress/StoreContentLookups.h"

#include "store/progress/FirstStageRule.h"

StoreContentLookups::StoreContentLookups(Database& content, FirstStageRule& firstStage, Rules rules) :
    levels_(content), stages_(content), firstStage_(firstStage), rules_(std::move(rules)) {
    if (!rules_) rules_ = [] { return StageReleaseRules{}; };
}

std::vector<Stage> StoreContentLookups::GetStages(int picker_id) {
    // Must run first, as hiddenStage is read just below.
    firstStage_.updateStageFirstLevel();
    return stages_.GetStages(picker_id, MinState(), firstStage_.hiddenStage);
}
