#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "screens/LevelCompleteView.h"
#include "screens/StageView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

// A new player led by the tutorial from the guided first level through the
// level-complete view to the main menu and the picker, in the real game.
namespace {

constexpr int kFirstLevel = 1046;

int StoredStep(GameRun& run) { return run.session.preferences().GetInt("ftue_level", -99); }
FtueStepsEnum Step() { return TutorialManager::instance->currentFtueLevel; }
void Frames(GameRun& run, int n) {
    run.RunUntil([] { return false; }, n);
}

// The level won as the exit reports it: solved in the store, then the view.
void Won(GameRun& run, int level_id) {
    run.session.localDB()->DidSolveLevel(level_id, {});
    UIManager::LevelCompleted(level_id, true);
    Frames(run, 3);
}

bool Lifted(const engine::ui::Button* button) {
    return TutorialManager::IsDisplaying() && button &&
           TutorialManager::instance->LiftedObject() == &button->gameObject();
}

} // namespace

TEST(TutorialFlow, ANewPlayerIsLedFromTheFirstLevelToThePickerAndEachStepIsKept) {
    testsupport::TempDir data;
    {
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntil([] { return TutorialManager::IsDisplaying(); }));
        EXPECT_EQ(run.game().CurrentLevelId(), kFirstLevel);
        EXPECT_EQ(StoredStep(run), 1);
        ASSERT_TRUE(run.ReadTutorialDialog());
        EXPECT_EQ(StoredStep(run), 2);

        // Won within the first stage: Continue is lifted above the dim layer and is the only way on.
        Won(run, kFirstLevel);
        engine::ui::Button* next = LevelCompleteView::instance->continueButton;
        ASSERT_TRUE(Lifted(next));
        run.Tap("Button Next");
        ASSERT_TRUE(run.RunUntilLevelShown());
        EXPECT_NE(run.game().CurrentLevelId(), kFirstLevel);
        EXPECT_FALSE(TutorialManager::IsDisplaying());
        EXPECT_EQ(TutorialManager::instance->LiftedObject(), nullptr);
        EXPECT_EQ(next->gameObject().parent()->name, "Buttons") << "Continue is back in its place";
        EXPECT_EQ(StoredStep(run), 2);
    }
    {
        // A restart resumes at the saved step: past the guided level, on the menu, whose cave stays shut.
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntil([&run] { return UIManager::state == GameState::mainView && run.MenuShown(); }));
        EXPECT_EQ(Step(), FtueStepsEnum::Step2);
        Frames(run, 2);
        EXPECT_FALSE(MainView::instance->caveButton->interactable());

        // The last level of the first stage won: the step moves on and the cave button is lifted.
        LocalDB& db = *run.session.localDB();
        const std::vector<int> sizes = mainmap::StageSizes(db);
        const int last = mainmap::SolveInOrder(db, *run.session.playerData(), run.session.preferences(), sizes[0] - 1);
        EXPECT_EQ(last, TutorialManager::instance->StartFtueStep3());
        run.game().SwitchToLevel(last, false);
        ASSERT_TRUE(
            run.RunUntil([&run] { return UIManager::state == GameState::gameView && !run.game().buildRunning; }));
        Won(run, last);
        EXPECT_EQ(Step(), FtueStepsEnum::Step3);
        ASSERT_TRUE(Lifted(LevelCompleteView::instance->caveButton));
        run.Tap("Button Cave");
        ASSERT_TRUE(run.RunUntil([&run] { return UIManager::state == GameState::mainView && run.MenuShown(); }));
        EXPECT_EQ(StoredStep(run), 4);
        Frames(run, 2);
        EXPECT_TRUE(MainView::instance->caveButton->interactable());

        // The picker opens, and the second stage's first level ends the tutorial.
        run.Tap("Button Stages");
        ASSERT_EQ(UIManager::state, GameState::stageView);
        run.game().SwitchToLevel(TutorialManager::instance->FtueEndOnLevel(), false);
        ASSERT_TRUE(
            run.RunUntil([&run] { return UIManager::state == GameState::gameView && !run.game().buildRunning; }));
        EXPECT_TRUE(TutorialManager::instance->isTutorialComplete);
    }
    GameRun again(data.path());
    ASSERT_TRUE(again.RunUntil([&again] { return UIManager::state == GameState::mainView && again.MenuShown(); }));
    EXPECT_TRUE(TutorialManager::instance->isTutorialComplete);
    EXPECT_EQ(StoredStep(again), 15);
}

TEST(TutorialFlow, TheSyncCatchesAReturningPlayerUp) {
    const struct {
        const char* what;
        int solvedInOrder;
        bool secondStagePlayed;
        FtueStepsEnum step;
    } cases[] = {
        {"nothing solved", 0, false, FtueStepsEnum::Step1},
        {"the first level solved", 1, false, FtueStepsEnum::Step2},
        // Its last level solved opens the next stage's first: the step that waits for it.
        {"the first stage solved", 5, false, FtueStepsEnum::Step14},
        {"the second stage's first level played", 5, true, FtueStepsEnum::Last},
    };
    for (const auto& c : cases) {
        testsupport::TempDir data;
        {
            GameRun run(data.path());
            ASSERT_TRUE(
                run.RunUntil([] { return TutorialManager::instance && TutorialManager::instance->isFtueSynced; }));
            LocalDB& db = *run.session.localDB();
            if (c.solvedInOrder > 0) {
                const int current =
                    mainmap::SolveInOrder(db, *run.session.playerData(), run.session.preferences(), c.solvedInOrder);
                if (c.secondStagePlayed) db.AddTimeSpent(current, 12.0f);
            }
            run.session.preferences().SetInt("ftue_level", 1);
        }
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntil([] { return TutorialManager::instance && TutorialManager::instance->isFtueSynced; }))
            << c.what;
        EXPECT_EQ(Step(), c.step) << c.what;
        EXPECT_EQ(run.session.playerData()->IsDailyRewardUnlocked(), c.step == FtueStepsEnum::Last) << c.what;
    }
}
