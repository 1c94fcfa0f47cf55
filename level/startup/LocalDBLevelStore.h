#pragma once
#include "level/ILevelBuildStore.h"
#include "level/runtime/ILevelFlowStore.h"

class LocalDB;
class ServerLink;

// The level runtime's view of the store: levels, progress and stage locks
// come from LocalDB; solution requests and skip reports go to the server
// when there is a link, and are logged and dropped offline.
class LocalDBLevelStore : public ILevelBuildStore, public ILevelFlowStore {
public:
    explicit LocalDBLevelStore(LocalDB& db) : db_(db) {}

    std::optional<Level> GetLevelForID(int level_id) override;
    std::optional<Stage> GetStageForID(int stage_id) override;
    std::optional<LevelStats> FindLevelStats(int level_id) override;
    std::optional<Solution> GetSolution(int level_id) override;
    std::optional<int> FirstLevelOfFirstStage() override;

    NextLevelInfo FindNextLevelInfo(int level_id) override;
    NextLevelInfo FindNextLockedLevelInfo(int level_id) override;
    bool IsStageLocked(int stage_id) override;
    void UnlockLevel(int level_id, bool upload) override;
    bool DidSolveLevel(int level_id, const std::vector<int>& goldList) override;
    void AddTimeSpent(int level_id, float seconds) override;
    void RequestSolution(int level_id) override;
    void ReportLevelSkipped(int level_id) override;
    bool IsConnected() override;
    std::optional<LevelAnalyticsInfo> GetLevelAnalyticsInfo(int level_id) override;

    // The game server, when one is configured.
    ServerLink* server = nullptr;

private:
    LocalDB& db_;
};
