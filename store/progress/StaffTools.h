#pragma once

struct ProgressContext;
class LevelNumbering;
class LevelStatsTable;
class LevelUnlocks;
class StageLocks;
class StageUnlocking;
class StatsUploader;

// Staff shortcuts of the cheats panel and the level editor.
class StaffTools {
public:
    StaffTools(ProgressContext& ctx, LevelStatsTable& stats, StatsUploader& uploader, LevelUnlocks& unlocks,
               StageLocks& locks, StageUnlocking& stages, LevelNumbering& numbering) :
        ctx_(ctx),
        stats_(stats), uploader_(uploader), unlocks_(unlocks), locks_(locks), stages_(stages), numbering_(numbering) {}

    void UnlockAllLevels();
    // With exceptLastLevel, the last listed level of the main map's last stage stays unsolved.
    void SolveAllLevels(bool exceptLastLevel);
    void SolveLevelsTillStage(int stageNumber);
    void ResetAllLevels();

private:
    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    StatsUploader& uploader_;
    LevelUnlocks& unlocks_;
    StageLocks& locks_;
    StageUnlocking& stages_;
    LevelNumbering& numbering_;
};
