#pragma once
#include <memory>

#include "store/records/LevelStats.h"

class IServerLink;
class LevelStatsTable;

// Sends statistics rows; a row stays marked not uploaded until the server
// confirms it, so failed posts go again with the next CheckLevelStatsToUpload.
class StatsUploader {
public:
    StatsUploader(LevelStatsTable& table, IServerLink* server);
    ~StatsUploader();
    StatsUploader(const StatsUploader&) = delete;
    StatsUploader& operator=(const StatsUploader&) = delete;

    void UploadLevelStats(LevelStats lvl, bool important);
    void CheckLevelStatsToUpload(bool isImportant);
    void UpdateLvlRestart(int lvlId);

private:
    // The columns an upload sends hold the same values.
    static bool SameUpload(const LevelStats& a, const LevelStats& b);

    LevelStatsTable& table_;
    IServerLink* server_;
    // Replies may arrive after the store is gone; they then change nothing.
    std::shared_ptr<LevelStatsTable*> alive_;
};
