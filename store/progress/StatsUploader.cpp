/*
 * Sends statistics rows to the server and keeps each row's uploaded flag in step with the replies.
 * The flag is cleared before sending and set again only after a success, if the row still holds
 * the values that were sent.
 */
#include "store/progress/StatsUploader.h"

#include "store/progress/LevelStatsTable.h"
#include "store/server/IServerLink.h"

StatsUploader::StatsUploader(LevelStatsTable& table, IServerLink* server) :
    table_(table), server_(server), alive_(std::make_shared<LevelStatsTable*>(&table)) {}

StatsUploader::~StatsUploader() = default;

void StatsUploader::UploadLevelStats(LevelStats lvl, bool important) {
    lvl.uploaded = 0;
    // Written before the server check, so a row changed offline stays pending.
    table_.Update(lvl.level_id, {{"uploaded", 0}});
    if (!server_) return;
    std::weak_ptr<LevelStatsTable*> alive = alive_;
    server_->UploadLevelStats(lvl, important, [alive, lvl](bool success) {
        auto table = alive.lock();
        if (!success || !table) return;
        // A row changed while this upload was out waits for the upload of its new values.
        const std::optional<LevelStats> now = (*table)->Find(lvl.level_id);
        if (now && SameUpload(*now, lvl)) (*table)->Update(lvl.level_id, {{"uploaded", 1}});
    });
}

// Leaves out uploaded, which is the flag being decided and not part of the comparison.
bool StatsUploader::SameUpload(const LevelStats& a, const LevelStats& b) {
    return a.unlocked == b.unlocked && a.solved == b.solved && a.solution_unlocked == b.solution_unlocked &&
           a.time_spent == b.time_spent && a.restarts == b.restarts && a.solved_times == b.solved_times &&
           a.stars == b.stars && a.p1 == b.p1 && a.p2 == b.p2;
}

void StatsUploader::CheckLevelStatsToUpload(bool isImportant) {
    for (const LevelStats& row : table_.PendingUploads()) UploadLevelStats(row, isImportant);
}

// Without a server the restart is dropped here, with no later retry.
void StatsUploader::UpdateLvlRestart(int lvlId) {
    if (server_) server_->UpdateLevelRestart(lvlId);
}
