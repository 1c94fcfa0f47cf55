#pragma once
#include <optional>
#include <vector>

#include "store/records/Level.h"
#include "store/records/Stage.h"

// The content-file reads that progress and level order build on.
class IContentLookups {
public:
    virtual ~IContentLookups() = default;
    virtual std::optional<Level> GetLevelForID(int level_id) = 0;
    virtual std::optional<Stage> GetStageForID(int stage_id) = 0;
    // Listed levels of a stage, by sort_order.
    virtual std::vector<Level> GetStageLevels(int stage_id) = 0;
    // Listed stages of a picker, by sort_order (the first-stage rule applied).
    virtual std::vector<Stage> GetStages(int picker_id) = 0;
    // The lowest state listed for this player (1 for beta testers, else 2).
    virtual int MinState() = 0;
    // The release test with the beta-tester bypass.
    virtual bool IsReleased(const Stage& stage) = 0;
    virtual bool NeedToUpdateAppVersion(const Stage& stage) = 0;
};
