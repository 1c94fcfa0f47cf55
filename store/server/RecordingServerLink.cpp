/*
 * Records server commands as text lines instead of sending them, so that a caller can read back
 * what was asked for and in which order. Of the commands here, UploadLevelStats alone takes a
 * reply callback; it waits in pending_ until ReplyAll or ReplyOldest plays the server's answer.
 */
#include "store/server/RecordingServerLink.h"

using std::to_string;

void RecordingServerLink::ReplyAll(bool success) {
    std::vector<Reply> waiting;
    // Emptying pending_ first lets a reply start another upload without disturbing the loop; that
    // new upload waits for the next call.
    waiting.swap(pending_);
    for (Reply& reply : waiting)
        if (reply) reply(success);
}

void RecordingServerLink::ReplyOldest(bool success) {
    if (pending_.empty()) return;
    // Taken out of the list before it runs, because the callback may change pending_ itself.
    Reply reply = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (reply) reply(success);
}

void RecordingServerLink::UploadLevelStats(const LevelStats& stats, bool important, Reply done) {
    // Level 12 sent as important is recorded as "set_levelstats 12 important".
    posts.push_back("set_levelstats " + to_string(stats.level_id) + (important ? " important" : " normal"));
    uploadedStats.push_back(stats);
    // An empty callback is queued as well, so ReplyOldest still uses one call on it.
    pending_.push_back(std::move(done));
}

void RecordingServerLink::UpdateLevelRestart(int levelId) { posts.push_back("restart " + to_string(levelId)); }
void RecordingServerLink::UpdateLevelSolutionUnlocked(int levelId) {
    posts.push_back("solution_unlocked " + to_string(levelId));
}
void RecordingServerLink::ConsumeSolution(int total) { posts.push_back("solutions " + to_string(total)); }
void RecordingServerLink::UploadCoins(int total) { posts.push_back("coins " + to_string(total)); }
void RecordingServerLink::UploadTotalCoins(int earned) { posts.push_back("total_coins " + to_string(earned)); }
void RecordingServerLink::UpdateStars(int total) { posts.push_back("stars " + to_string(total)); }
void RecordingServerLink::UpdateCaveLevel(int total) { posts.push_back("caves " + to_string(total)); }
void RecordingServerLink::UpdateHappinessPoints(int total) { posts.push_back("happiness " + to_string(total)); }
void RecordingServerLink::GetSolution(int levelId) { posts.push_back("get_solution " + to_string(levelId)); }
void RecordingServerLink::ReportLevelSkipped(int levelId) { posts.push_back("level_skipped " + to_string(levelId)); }
