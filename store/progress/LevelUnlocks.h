#pragma once

class LevelStatsTable;
class StatsUploader;

// Single-row changes that open, solve or close a level and report it.
class LevelUnlocks {
public:
    LevelUnlocks(LevelStatsTable& stats, StatsUploader& uploader) : stats_(stats), uploader_(uploader) {}

    // `upload` is kept for callers; the change is always reported.
    void UnlockLevel(int level_id, bool upload);
    void UnlockSolution(int level_id);
    bool IsLevelSolved(int level_id);
    void SolveLevel(int level_id, bool upload);
    void LockLevel(int level_id);
    void SetLevelStars(int level_id, int stars);
    void ResetP1(int level_id);

private:
    LevelStatsTable& stats_;
    StatsUploader& uploader_;
};
