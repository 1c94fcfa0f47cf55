#include "store/progress/StatsUploader.h"

#include "store/progress/LevelStatsTable.h"
#include "store/server/IServerLink.h"

StatsUploader::StatsUploader(LevelStatsTable& table, IServerLink* server)
    : table_(table), server_(server), alive_(std::make_shared<LevelStatsTable*>(&table)) {}

StatsUploader::~StatsUploader() = default;

void StatsUploader::UploadLevelStats(LevelStats lvl, bool important) {
    lvl.uploaded = 0;
    table_.Update(lvl.level_id, {{"uploaded", 0}});
    if (!server_) return;
    std::weak_ptr<LevelStatsTable*> alive = alive_;
    const int levelId = lvl.level_id;
    server_->UploadLevelStats(lvl, important, [alive, levelId](bool success) {
        auto table = alive.lock();
        if (success && table) (*table)->Update(levelId, {{"uploaded", 1}});
    });
}

void StatsUploader::CheckLevelStatsToUpload(bool isImportant) {
    for (const LevelStats& row : table_.PendingUploads()) UploadLevelStats(row, isImportant);
}

void StatsUploader::UpdateLvlRestart(int lvlId) {
    if (server_) server_->UpdateLevelRestart(lvlId);
}
