/*
 * Runs the started game frame by frame and compares what the in-level display shows with the
 * balances and progress held in the store. Each test has its own data folder, waits until a level
 * is shown, changes a balance or calls the display directly, then steps frames so that the labels
 * can follow. The wallet test starts the game twice on one folder, because the progress saved by
 * the first run decides what the second one shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameView.h"
#include "screens/ProgressLevelScript.h"
#include "screens/SolutionsWalletView.h"
#include "screens/StageProgressScript.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

TEST(InLevelDisplay, TheCoinCountFollowsEachPickupAsItHappens) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_NE(GameView::instance, nullptr);
    PlayerData& player = *run.session.playerData();
    const int before = player.Coins();
    EXPECT_EQ(GameView::instance->coinsLabel->text, std::to_string(before));
    // What a coin's pickup records on a Live level.
    player.CollectGold(0, 3);
    // The condition never holds, so RunUntil uses up its budget of one frame; its result is of no
    // interest here.
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(GameView::instance->coinsLabel->text, std::to_string(before + 3));
    player.CollectGold(1, 2);
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(GameView::instance->coinsLabel->text, std::to_string(before + 5));
}

TEST(InLevelDisplay, TheWalletCountsToTheBalanceWhenASolutionIsEarnedOrSpent) {
    testsupport::TempDir data;
    {
        // A player past the tutorial: the in-level display shows its buttons.
        GameRun first(data.path());
        ASSERT_TRUE(
            first.RunUntil([] { return TutorialManager::instance && TutorialManager::instance->isFtueSynced; }));
        LocalDB& db = *first.session.localDB();
        const int current = mainmap::SolveInOrder(db, *first.session.playerData(), first.session.preferences(), 5);
        db.AddTimeSpent(current, 12.0f);
    }
    // The first run ended with its block, so this one knows only what the data folder kept.
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_TRUE(TutorialManager::instance->isTutorialComplete);
    SolutionsWalletView* wallet = GameView::instance->solutionsWallet;
    ASSERT_NE(wallet, nullptr);
    ASSERT_TRUE(wallet->isActiveAndEnabled());
    PlayerData& player = *run.session.playerData();
    const int before = player.Solutions();
    EXPECT_EQ(wallet->label->text, std::to_string(before));

    // What a bought pack or a watched advert credits.
    ASSERT_TRUE(run.session.localDB()->UpdateSolutionBalance(3, false));
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(wallet->label->text, std::to_string(before)) << "the count starts from the value on display";
    std::vector<int> seen;
    // The condition doubles as a probe: it notes the label each time it is asked, until the count
    // ends or 90 frames have gone.
    run.RunUntil(
        [&] {
            seen.push_back(std::stoi(wallet->label->text));
            return !wallet->counting();
        },
        90);
    EXPECT_FALSE(wallet->counting());
    EXPECT_EQ(wallet->label->text, std::to_string(before + 3));
    // Repeats are allowed, as a value may stay up for several frames, but the number may not drop
    // on the way up.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Strictly between: from 4 to 7 at least one sample must read 5 or 6, so a jump straight to
    // the end fails.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](int v) { return v > before && v < before + 3; }), 0)
        << "it counts through the values between";

    // The solve button pays one solution and replays the level's solution.
    GameView::instance->solutionButton->Click();
    // The balance drops at the click, from before + 3 to before + 2, while the label still has to
    // count down to it.
    EXPECT_EQ(player.Solutions(), before + 2);
    EXPECT_TRUE(wallet->counting());
    run.RunUntil([&] { return !wallet->counting(); }, 90);
    EXPECT_EQ(wallet->shown(), before + 2);
    EXPECT_EQ(wallet->label->text, std::to_string(before + 2));
}

TEST(InLevelDisplay, TheStageBarHasAMarkerBetweenEachTwoLevelsAndFillsToTheLevelsDone) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    StageProgressScript& bar = *GameView::instance->stageProgress;
    LocalDB& db = *run.session.localDB();
    const int level = run.session.playerData()->level_id;
    const int count = db.GetLevelCount(db.GetLevelForID(level)->stage_id);
    ASSERT_GT(count, 2);
    // The index counts from 1, so the first level has index 1 while the bar is still empty.
    EXPECT_EQ(bar.levelIndex, 1);
    // Markers stand between levels: five levels would have four.
    EXPECT_EQ(static_cast<int>(bar.levels.size()), count - 1);
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount, 0.0f);
    EXPECT_TRUE(bar.levels[0]->selectedImage->activeSelf());
    EXPECT_FALSE(bar.levels[1]->selectedImage->activeSelf());
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 0.0f) << "unseen while the level is played";

    bar.LevelDone(false);
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1.0f);
    // One level done out of five would fill 0.2 of the bar.
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount, 1.0f / static_cast<float>(count));
    EXPECT_FLOAT_EQ(bar.levels[0]->image->fillAmount, 1.0f);
}
