#pragma once
#include <optional>
#include <vector>

#include "store/records/LevelAnalyticsInfo.h"
#include "store/records/NextLevelInfo.h"

// What the level flows ask of the store and the server link beyond the
// level build's reads: progress, the next level, stage locks and reports.
class ILevelFlowStore {
public:
    virtual ~ILevelFlowStore() = default;
    virtual NextLevelInfo FindNextLevelInfo(int level_id) = 0;
    virtual NextLevelInfo FindNextLockedLevelInfo(int level_id) = 0;
    virtual bool IsStageLocked(int stage_id) = 0;
    virtual void UnlockLevel(int level_id, bool upload) = 0;
    // True on the first solve.
    virtual bool DidSolveLevel(int level_id, const std::vector<int>& goldList) = 0;
    virtual void AddTimeSpent(int level_id, float seconds) = 0;
    // Asks the server for the level's solution.
    virtual void RequestSolution(int level_id) = 0;
    virtual void ReportLevelSkipped(int level_id) = 0;
    virtual bool IsConnected() = 0;
    // Where the level sits for analytics; none for a level the store does not number.
    virtual std::optional<LevelAnalyticsInfo> GetLevelAnalyticsInfo(int level_id) { return std::nullopt; }
};
