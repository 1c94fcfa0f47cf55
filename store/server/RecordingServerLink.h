#pragma once
#include <string>
#include <vector>

#include "store/records/LevelStats.h"
#include "store/server/IServerLink.h"

// Records every post as one line ("set_levelstats 1046 important") in send
// order; replies of statistics uploads wait until the test answers them.
class RecordingServerLink : public IServerLink {
public:
    std::vector<std::string> posts;
    std::vector<LevelStats> uploadedStats;

    // Answers every waiting statistics upload, oldest first.
    void ReplyAll(bool success);
    // Answers the oldest waiting statistics upload.
    void ReplyOldest(bool success);
    size_t PendingReplies() const { return pending_.size(); }

    void UploadLevelStats(const LevelStats& stats, bool important, Reply done) override;
    void UpdateLevelRestart(int levelId) override;
    void UpdateLevelSolutionUnlocked(int levelId) override;
    void ConsumeSolution(int total) override;
    void UploadCoins(int total) override;
    void UploadTotalCoins(int earned) override;
    void UpdateStars(int total) override;
    void UpdateCaveLevel(int total) override;
    void UpdateHappinessPoints(int total) override;
    void GetSolution(int levelId) override;
    void ReportLevelSkipped(int levelId) override;

private:
    std::vector<Reply> pending_;
};
