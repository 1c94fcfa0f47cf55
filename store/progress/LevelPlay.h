#pragma once
#include <vector>

struct ProgressContext;
class LevelStatsTable;
class StageUnlocking;
class StatsUploader;

// What playing a level writes: solves, time and restarts.
class LevelPlay {
public:
    LevelPlay(ProgressContext& ctx, LevelStatsTable& stats, StatsUploader& uploader, StageUnlocking& stages) :
        ctx_(ctx), stats_(stats), uploader_(uploader), stages_(stages) {}

    // Records a solve with the level's coin list; true for the first solve.
    bool DidSolveLevel(int level_id, const std::vector<int>& goldList);
    void AddTimeSpent(int level_id, float timeSpent);
    void DidRestartLevel(int level_id);

private:
    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    StatsUploader& uploader_;
    StageUnlocking& stages_;
};
