#pragma once

struct ProgressContext;
class Balances;
class FirstStageRule;
class LevelStatsTable;
class ProgressTotals;
class StaffTools;
class StageUnlocking;
class IInventory;

// Rebuilds the doll-house caves after sign-in, pays old furniture back once,
// and wipes a player's data for the cheats panel.
class UserDataSync {
public:
    UserDataSync(ProgressContext& ctx, LevelStatsTable& stats, Balances& balances, ProgressTotals& totals,
                 StageUnlocking& stages, StaffTools& staff, FirstStageRule& firstStage) :
        ctx_(ctx),
        stats_(stats), balances_(balances), totals_(totals), stages_(stages), staff_(staff), firstStage_(firstStage) {}

    void SyncUsersData();
    void updateTotalAttempts();
    void ResetUserData();

private:
    bool IsCompensated();
    void CompensateOldFurniture(IInventory& inventory);
    void StoreCompensation();

    ProgressContext& ctx_;
    LevelStatsTable& stats_;
    Balances& balances_;
    ProgressTotals& totals_;
    StageUnlocking& stages_;
    StaffTools& staff_;
    FirstStageRule& firstStage_;
};
