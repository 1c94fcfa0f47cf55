#pragma once
#include <functional>

struct LevelStats;

// The server commands the progress and balance operations send. Each call is
// one post in flight; nothing is queued or retried here.
class IServerLink {
public:
    using Reply = std::function<void(bool success)>;

    virtual ~IServerLink() = default;
    // `done` runs with true when the server answered without error.
    virtual void UploadLevelStats(const LevelStats& stats, bool important, Reply done) = 0;
    virtual void UpdateLevelRestart(int levelId) = 0;
    virtual void UpdateLevelSolutionUnlocked(int levelId) = 0;
    virtual void ConsumeSolution(int total) = 0;
    virtual void UploadCoins(int total) = 0;
    virtual void UploadTotalCoins(int earned) = 0;
    virtual void UpdateStars(int total) = 0;
    virtual void UpdateCaveLevel(int total) = 0;
    virtual void UpdateHappinessPoints(int total) = 0;
    // Asks for a level's recorded solution; it is stored when it comes.
    virtual void GetSolution(int levelId) = 0;
    virtual void ReportLevelSkipped(int levelId) = 0;
};
