/*
 * Joins the parts that read and write a player's progress into one object, and forwards the
 * IPlayerDataStore calls to them. The parts share one statistics table and one context by
 * reference, so a change made through one is seen by the others. Stage lists come from content_,
 * which consults firstStage before reading them. A new member must be declared after the members
 * its constructor uses.
 */
#pragma once
#include <functional>
#include <optional>

#include "store/progress/Balances.h"
#include "store/progress/FirstStageRule.h"
#include "store/progress/IPlayerDataStore.h"
#include "store/progress/LevelNumbering.h"
#include "store/progress/LevelPlay.h"
#include "store/progress/LevelStatsTable.h"
#include "store/progress/LevelUnlocks.h"
#include "store/progress/NextLevelSearch.h"
#include "store/progress/ProgressContext.h"
#include "store/progress/ProgressTotals.h"
#include "store/progress/StaffTools.h"
#include "store/progress/StageLocks.h"
#include "store/progress/StageUnlocking.h"
#include "store/progress/StatsUploader.h"
#include "store/progress/StoreContentLookups.h"
#include "store/progress/UserDataSync.h"

// The player's progress, level order and balances as the store's façade
// hands them out. `db` holds the content file as "main" and the player file
// under `playerSchema`.
class Progress : public IPlayerDataStore {
public:
    // server may stay null for offline play; an empty rules function is replaced by default rules
    // in StoreContentLookups.
    struct Links {
        IServerLink* server = nullptr;
        StoreServices services{};
        StoreContentLookups::Rules rules;
    };

    // The context keeps playerSchema as a view, so its text must outlive this object.
    Progress(Database& db, std::string_view playerSchema, PlayerData& player, platform::Preferences& prefs,
             Links links);
    // The parts hold references to each other, so the parts of a copy would still point into the
    // source.
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    std::optional<LevelStats> FindLevelStats(int level_id) override { return stats.Find(level_id); }
    std::optional<int> FindStagePicker(int stage_id) override;
    NextLevelInfo FindNextLevelInfo(int level_id, bool unlockNextStage) override {
        return next.FindNextLevelInfo(level_id, unlockNextStage);
    }
    void UpdateCoinBalance(int coins) override { balances.UpdateCoinBalance(coins); }

    LevelStatsTable stats;
    // Declared after stats and so destroyed before it: a late server reply finds the uploader's
    // token gone.
    StatsUploader uploader;
    LevelUnlocks unlocks;

private:
    // Binds the content reads declared below; they are only used once built.
    ProgressContext ctx_;

public:
    FirstStageRule firstStage;

private:
    StoreContentLookups content_;

public:
    StageLocks locks;
    ProgressTotals totals;
    StageUnlocking stages;
    LevelPlay play;
    NextLevelSearch next;
    LevelNumbering numbering;
    StaffTools staff;
    Balances balances;
    UserDataSync userData;

    IContentLookups& content() { return content_; }
    ProgressContext& context() { return ctx_; }
};
