/*
 * Checks which levels and stages the pickers let a player reach, and how their pages move and
 * unlock. PickerRules starts a real game, wins a number of levels in order and opens the stage
 * picker by its button. The tests then act through taps or picker calls and compare the cells on
 * the page with the store, since the two must agree. A separate test covers the coin counter,
 * which needs no running game.
 */
#include <gtest/gtest.h>

#include "core/LevelData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/CheatsManager.h"
#include "screens/InsaneView.h"
#include "screens/LevelCellScript.h"
#include "screens/LevelCoinCounts.h"
#include "screens/StagePicker2.h"
#include "screens/StageScript.h"
#include "screens/StageView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

namespace {

// Keeps the game, its folder and the level ids in play order. Call Start before OpenPicker: the
// picker's button is on the menu, and ids is empty until then.
class PickerRules : public ::testing::Test {
protected:
    void Start(int solved) {
        mainmap::Returning(run.session.preferences());
        ASSERT_TRUE(run.RunUntil([this] { return UIManager::state == GameState::mainView && run.MenuShown(); }));
        mainmap::SolveInOrder(db(), player(), run.session.preferences(), solved);
        // With `solved` levels won, ids[solved] is the current level and later entries are still
        // locked, so tests can pick a level by its state.
        ids = mainmap::Levels(db());
    }
    void OpenPicker() {
        run.Tap("Button Stages");
        // Stops before the frames run if the tap didn't open the picker.
        ASSERT_EQ(UIManager::state, GameState::stageView);
        Frames(2);
    }
    void Frames(int n) {
        run.RunUntil([] { return false; }, n);
    }
    StagePicker2& picker() { return *StageView::instance->stagePicker; }
    // Pages count from 0 in carousel order, and at() throws for a page that doesn't exist.
    StageScript& page(int k) { return *picker().stageSections.at(static_cast<std::size_t>(k)); }
    LevelCellScript& CellOf(int level_id) {
        engine::GameObject* o = run.FindShown("level " + std::to_string(level_id));
        EXPECT_NE(o, nullptr) << level_id;
        return *o->GetComponent<LevelCellScript>();
    }
    LocalDB& db() { return *run.session.localDB(); }
    PlayerData& player() { return *run.session.playerData(); }

    testsupport::TempDir data;
    GameRun run{data.path()};
    std::vector<int> ids;
};

// Staff or not, the player is logged in, so only the admin flag differs. The cheats are set up
// again after the flags change, to match the new account.
void SignInAs(LocalDB& db, bool staff) {
    db.isLoggedIn = true;
    db.isLoginFailed = false;
    db.isAdmin = staff;
    CheatsManager::instance->InitializeCheats();
}

} // namespace

// Left Alt on a cell cycles its progress, for staff only: for anyone else a
// locked cell stays locked and opens nothing.
TEST_F(PickerRules, LeftAltCyclesALevelsProgressOnlyForStaff) {
    Start(7);
    OpenPicker();
    run.engine.input().leftAltHeld = true;
    // Seven levels are won and ids[7] is current, so ids[9] is two past it and surely locked.
    const int locked = ids[9];
    SignInAs(db(), false);
    run.Tap("level " + std::to_string(locked));
    // Leaves time for a late change or a level opening before checking that nothing happened.
    Frames(3);
    EXPECT_EQ(UIManager::state, GameState::stageView);
    EXPECT_EQ(db().GetOrCreateLevelStats(locked).unlocked, 0);
    EXPECT_FALSE(CellOf(locked).unlocked);

    SignInAs(db(), true);
    // One tap for each row: locked to unlocked, then solved, then back to locked with the solved
    // mark cleared.
    const struct { int unlocked, solved; } steps[] = {{1, 0}, {1, 1}, {0, 0}};
    for (const auto& step : steps) {
        run.Tap("level " + std::to_string(locked));
        const LevelStats stats = db().GetOrCreateLevelStats(locked);
        EXPECT_EQ(stats.unlocked, step.unlocked);
        EXPECT_EQ(stats.solved, step.solved);
        // The cell on the page must follow the store, not just the saved values.
        EXPECT_EQ(CellOf(locked).unlocked, step.unlocked == 1);
        EXPECT_EQ(UIManager::state, GameState::stageView) << "cycling never opens the level";
    }
    run.engine.input().leftAltHeld = false;
}

// A stage's release countdown ends on the page: its cells then show what
// the player has earned, no more.
TEST_F(PickerRules, TheEndOfAReleaseCountdownOpensOnlyCellsThePlayerHasEarned) {
    // Both runs end the same countdown; only the levels won beforehand differ.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        testsupport::TempDir folder;
        GameRun game(folder.path());
        mainmap::Returning(game.session.preferences());
        ASSERT_TRUE(game.RunUntil([&game] { return UIManager::state == GameState::mainView && game.MenuShown(); }));
        LocalDB& store = *game.session.localDB();
        const std::vector<int> sizes = mainmap::StageSizes(store);
        // Winning every level of the first two stages makes the third stage's first level current.
        // With 7 won, the player is nowhere near it.
        const int solved = earned ? sizes[0] + sizes[1] : 7;
        mainmap::SolveInOrder(store, *game.session.playerData(), game.session.preferences(), solved);
        const Stage third = store.GetStages(1).at(2);
        // Writes the stage back with its own values, changing only the release date, to one far
        // enough ahead to keep it closed.
        store.UpdateStage(third.id, third.title, third.last_change, third.state, third.theme_index,
                          R"({"release_date": "2099-01-01 00:00:00"})", third.required_score_to_unlock,
                          third.sort_order, third.picker_id);
        int seconds = 100;
        // The page asks this for the time left, so the test can end the wait by changing
        // `seconds`. It is set before the picker opens, as the pages take their first value then.
        StageView::instance->stagePicker->secondsTilRelease = [&seconds](const Stage&) { return seconds; };
        game.Tap("Button Stages");
        StagePicker2& p = *StageView::instance->stagePicker;
        ASSERT_EQ(p.stageSections.size(), 3u) << "no page after the stage not released yet";
        StageScript& soon = *p.stageSections[2];
        EXPECT_EQ(soon.timeLeft, 100);
        EXPECT_TRUE(soon.comingSoon->activeSelf());
        // The page is brought into view and given 40 frames to settle before its cells are looked
        // at.
        p.ScrollToIndex(2);
        game.RunUntil([] { return false; }, 40);
        ASSERT_FALSE(soon.cells.empty());
        for (const LevelCellScript* cell : soon.cells)
            EXPECT_FALSE(cell->unlocked) << "all locked while it counts down";

        // Nothing is reopened or refreshed by hand: the page has to notice the end by itself
        // within these frames.
        seconds = 0;
        game.RunUntil([] { return false; }, 12);
        EXPECT_EQ(soon.timeLeft, 0);
        EXPECT_FALSE(soon.comingSoon->activeSelf());
        ASSERT_FALSE(soon.cells.empty());
        // Even when earned, only the first cell opens, because just that level was unlocked as the
        // current one. Without this check, a page that opened everything at zero would pass.
        EXPECT_EQ(soon.cells.front()->unlocked, earned);
        for (std::size_t i = 1; i < soon.cells.size(); ++i) EXPECT_FALSE(soon.cells[i]->unlocked) << i;
        // The store must say the same as the cell: the end of a countdown shows progress but
        // doesn't grant any.
        EXPECT_EQ(store.GetOrCreateLevelStats(soon.cells.front()->level_id).unlocked, earned ? 1 : 0);
        // The state is static and would otherwise carry over into the next run's wait for the
        // menu.
        UIManager::state = GameState::loading;
    }
}

TEST_F(PickerRules, AnUnlockForAStageWithoutAPageChangesNothing) {
    Start(7);
    OpenPicker();
    // None of these ids has a page here. The frames after each call would reveal a slide that
    // started late.
    for (int stageId : {999, -1, 0}) {
        picker().Unlock(stageId);
        Frames(70);
        EXPECT_FALSE(picker().unlocking) << stageId;
    }
    // The first stage of a picker: a jump, no slide.
    picker().Unlock(page(0).stage_id);
    EXPECT_FALSE(picker().unlocking);
    EXPECT_EQ(picker().index_, 0);
    // Another: the slide from the stage before, ending unlocked and at rest.
    picker().Unlock(page(1).stage_id);
    EXPECT_TRUE(picker().unlocking);
    // The arrow is hidden during the slide, so the player can't turn the page halfway through.
    EXPECT_FALSE(picker().leftButton->gameObject().activeSelf());
    // Long enough for the slide and the unlocking to finish, after which the next-level and close
    // buttons must be showing.
    Frames(90);
    EXPECT_FALSE(picker().unlocking);
    EXPECT_EQ(picker().index_, 1);
    EXPECT_TRUE(page(1).nextLevelButton->activeSelf());
    EXPECT_TRUE(picker().closeButton->gameObject().activeSelf());
}

TEST(LevelCoinCounts, EachVersionOfALevelIsReadOnce) {
    LevelData data;
    data.level_id = 5;
    for (int i = 0; i < 3; ++i) {
        Obstacle coin;
        coin.type = ObstacleType::GoldCoin;
        data.obstacles.push_back(coin);
    }
    Level level;
    level.id = 5;
    level.last_change = "2024-01-01 00:00:00";
    level.leveldata = data.ToJson();
    Level plain = level;
    // Same date but another id, so counts must be kept apart by level: 3 coins for one and 0 for
    // the other.
    plain.id = 6;
    plain.leveldata = LevelData().ToJson();
    LevelCoinCounts counts;
    EXPECT_EQ(counts.Get(level), 3);
    EXPECT_EQ(counts.Get(plain), 0);
    EXPECT_EQ(counts.Get(level), 3);
    // Three calls but two reads: the second call for the first level was answered from memory.
    EXPECT_EQ(counts.reads(), 2);
    // The date changes together with the contents, as a changed level would arrive. Three coins
    // less one leaves 2.
    level.last_change = "2024-02-01 00:00:00";
    data.obstacles.pop_back();
    level.leveldata = data.ToJson();
    EXPECT_EQ(counts.Get(level), 2) << "a synced change is read again";
    EXPECT_EQ(counts.reads(), 3);
}

// The very hard stages have a carousel of their own, over the stage picker.
TEST_F(PickerRules, TheVeryHardPickerShowsItsOwnStagesAndClosesToTheStagePicker) {
    Start(7);
    OpenPicker();
    UIManager::StateDidChange(GameState::insaneView);
    ASSERT_TRUE(InsaneView::instance->isActive);
    StagePicker2& hard = *InsaneView::instance->stagePicker;
    std::vector<std::string> titles;
    // The expected pages come from the store's second set of stages, so the test holds whatever
    // that set contains.
    for (const Stage& stage : db().GetStages(2)) titles.push_back(stage.title);
    ASSERT_EQ(hard.stageSections.size(), titles.size());
    ASSERT_FALSE(titles.empty());
    // Numbering starts again at 1 and doesn't carry on from the main stages.
    EXPECT_EQ(hard.stageSections[0]->stageTitle->text, "1. " + titles[0]);
    // Opening the view is enough to save that it has been seen; no stage has to be played.
    EXPECT_EQ(run.session.preferences().GetInt("has_seen_insane2", 0), 1);
    EXPECT_EQ(UIManager::backState, GameState::insaneView);
    // Touched by position, not by name, because the stage picker underneath has a close button of
    // its own.
    run.Touch(hard.closeButton->rectTransform().ScreenRect().center());
    EXPECT_EQ(UIManager::state, GameState::stageView);
    EXPECT_FALSE(InsaneView::instance->isActive);
    EXPECT_TRUE(StageView::instance->isActive);
}
