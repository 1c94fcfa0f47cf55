/*
 * Answers content reads by passing them to the level and stage queries, adding the lowest state
 * the player may see. The release rules are fetched anew on each use, so a changed beta status
 * counts from the next read.
 */
#pragma once
#include <functional>

#include "store/LevelQueries.h"
#include "store/StageQueries.h"
#include "store/progress/IContentLookups.h"
#include "store/records/StageReleaseRules.h"

class FirstStageRule;

// The content reads over the store's query classes; the stage lists apply
// the first-stage rule before every read.
class StoreContentLookups : public IContentLookups {
public:
    using Rules = std::function<StageReleaseRules()>;

    StoreContentLookups(Database& content, FirstStageRule& firstStage, Rules rules);

    // Lookups by id pass no minimum state, unlike the lists below.
    std::optional<Level> GetLevelForID(int level_id) override { return levels_.GetLevelForID(level_id); }
    std::optional<Stage> GetStageForID(int stage_id) override { return stages_.GetStageForID(stage_id); }
    std::vector<Level> GetStageLevels(int stage_id) override { return levels_.GetStageLevels(stage_id, MinState()); }
    std::vector<Stage> GetStages(int picker_id) override;
    // Beta testers also get state 1; other players start at state 2.
    int MinState() override { return rules_().isBetaTester ? 1 : 2; }
    bool IsReleased(const Stage& stage) override { return stage.IsReleased(true, rules_()); }
    bool NeedToUpdateAppVersion(const Stage& stage) override { return stage.NeedToUpdateAppVersion(rules_()); }

private:
    LevelQueries levels_;
    StageQueries stages_;
    FirstStageRule& firstStage_;
    Rules rules_;
};
