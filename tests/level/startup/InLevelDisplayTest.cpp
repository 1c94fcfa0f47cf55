#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameView.h"
#include "screens/ProgressLevelScript.h"
#include "screens/StageProgressScript.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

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
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(GameView::instance->coinsLabel->text, std::to_string(before + 3));
    player.CollectGold(1, 2);
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(GameView::instance->coinsLabel->text, std::to_string(before + 5));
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
    EXPECT_EQ(bar.levelIndex, 1);
    EXPECT_EQ(static_cast<int>(bar.levels.size()), count - 1);
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount, 0.0f);
    EXPECT_TRUE(bar.levels[0]->selectedImage->activeSelf());
    EXPECT_FALSE(bar.levels[1]->selectedImage->activeSelf());
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 0.0f) << "unseen while the level is played";

    bar.LevelDone(false);
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount, 1.0f / static_cast<float>(count));
    EXPECT_FLOAT_EQ(bar.levels[0]->image->fillAmount, 1.0f);
}
