/*
 * Lets recording and the hint reach the database through ISolutionStore, without knowing LocalDB
 * themselves.
 */
#pragma once
#include "level/solution/ISolutionStore.h"

class LocalDB;

// The solution store over the game's database and balances.
class LocalDBSolutionStore : public ISolutionStore {
public:
    explicit LocalDBSolutionStore(LocalDB& db) : db_(db) {}

    std::optional<std::string> SolutionText(int level_id) override;
    std::optional<LevelStats> FindLevelStats(int level_id) override;
    void EnsureSolutionRow(int level_id) override;
    void SaveSolution(int level_id, const std::string& json) override;
    void DeleteSolution(int level_id) override;
    bool ChangeSolutionBalance(int delta) override;
    void MarkSolutionUnlocked(int level_id) override;

private:
    // Not owned: the database must outlive this store, which neither opens nor closes it.
    LocalDB& db_;
};
