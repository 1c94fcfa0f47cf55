#pragma once

struct ProgressContext;
class LevelUnlocks;

// Every balance change: the new total is sent, stored and announced.
// A spend larger than the balance is refused (false) and changes nothing.
class Balances {
public:
    Balances(ProgressContext& ctx, LevelUnlocks& unlocks) : ctx_(ctx), unlocks_(unlocks) {}

    bool UpdateSolutionBalance(int solutions, bool updateOnServer);
    bool UpdateCoinBalance(int coins);
    bool UpdateStarBalance(int stars);
    bool UpdateCaveUnlocked(int cave);
    // Only gains count; zero and negative amounts change nothing.
    void UpdateHappinessPointsBalance(int happinessPts);
    void UpdateSolutionUnlocked(int levelId);

private:
    // The new total, or -1 when the change would leave [0, INT_MAX].
    static int NewTotal(const char* what, int balance, int change);

    ProgressContext& ctx_;
    LevelUnlocks& unlocks_;
};
