#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/PlayerData.h"

namespace {

class Tutorial : public ::testing::Test {
protected:
    TutorialManager& Make(int storedStep) {
        player.SetFtueLevel(storedStep);
        return *engine.scene().CreateObject("TutorialManager")->AddComponent<TutorialManager>(&player);
    }
    void Tap(glm::vec2 at) {
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        engine.Frame(0.02f);
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
        engine.Frame(0.02f);
        engine.input().SetTouches({});
    }
    void TearDown() override { LocalizationManager::ClearTexts(); }

    platform::Preferences prefs;
    PlayerData player{prefs};
    engine::Engine engine;
};

} // namespace

TEST_F(Tutorial, AStepIsDoneOnceTheTutorialIsPastItOrComplete) {
    const struct {
        int stored;
        FtueStepsEnum asked;
        bool done;
    } cases[] = {
        {0, FtueStepsEnum::Step0, false}, {1, FtueStepsEnum::Step0, true}, {1, FtueStepsEnum::Step1, false},
        {2, FtueStepsEnum::Step1, true},  {15, FtueStepsEnum::Step14, true}, {15, FtueStepsEnum::Last, true},
    };
    for (const auto& c : cases) {
        TutorialManager& tutorial = Make(c.stored);
        EXPECT_EQ(tutorial.IsFtueLevelComplete(c.asked), c.done) << c.stored << " asked " << static_cast<int>(c.asked);
        engine.scene().Destroy(&tutorial.gameObject());
        engine.Frame(0.0f);
    }
}

TEST_F(Tutorial, ForcingAStepStoresItAndTheLastStepIsFinal) {
    TutorialManager& tutorial = Make(0);
    tutorial.ForceUpdateFtueLevelTo(FtueStepsEnum::Step1);
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step1);
    EXPECT_EQ(player.FtueLevel(), 1);
    tutorial.ForceUpdateFtueLevelTo(FtueStepsEnum::Last);
    EXPECT_TRUE(tutorial.isTutorialComplete);
    tutorial.ForceUpdateFtueLevelTo(FtueStepsEnum::Step2);
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Last);
    EXPECT_EQ(player.FtueLevel(), 15);
}

TEST_F(Tutorial, TheFirstStepsTwoLinesShowOnePerTapAndAdvanceTheStepOnce) {
    LocalizationManager::SetTexts("en", {{"Wow! It looks like im stuck!", "Stuck!"}, {"Help me out ", "Dig!"}});
    TutorialManager& tutorial = Make(1);
    const std::vector<std::string> lines = tutorial.GetLocalizedTexts("Step1");
    ASSERT_EQ(lines, (std::vector<std::string>{"Stuck!", "Dig!"}));
    EXPECT_TRUE(tutorial.GetLocalizedTexts("NoSuchStep").empty());
    int closed = 0;
    tutorial.ShowTutorial(lines, [&closed] { ++closed; });
    EXPECT_TRUE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(tutorial.DisplayedText(), "Stuck!");
    tutorial.ShowTutorial({"ignored"}, [&closed] { closed += 10; });
    tutorial.dialogCloseCallback();
    EXPECT_EQ(tutorial.DisplayedText(), "Dig!");
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step1);
    tutorial.dialogCloseCallback();
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step2);
    EXPECT_EQ(player.FtueLevel(), 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(Tutorial, NoDialogOnceTheTutorialIsComplete) {
    TutorialManager& tutorial = Make(15);
    tutorial.ShowTutorial({"line"});
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
}

TEST_F(Tutorial, ATapOnTheDialogReadsOnAndTheButtonsUnderItDoNotClick) {
    TutorialManager& tutorial = Make(1);
    engine::GameObject* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::UIEventSystem>();
    engine::GameObject* above = engine.scene().CreateObject("TutorialCanvas");
    above->AddComponent<engine::ui::Canvas>()->sortingOrder = TutorialDialogView::sortingOrder;
    auto* view = engine.scene().CreateObject("TutorialDialogView", above)->AddComponent<TutorialDialogView>();
    tutorial.tutorialDialogView = view;
    int restarts = 0;
    UIFactory::TextButton(*canvas, "Restart", "Restart", {400.0f, 160.0f}, UIPalette::button, [&] { ++restarts; });
    const glm::vec2 centre = engine.input().screenSize * 0.5f;

    tutorial.ShowTutorial({"one", "two"});
    EXPECT_TRUE(view->isActive);
    EXPECT_EQ(view->textToDisplay, "one");
    Tap(centre);
    EXPECT_EQ(view->textToDisplay, "two");
    Tap(centre);
    EXPECT_FALSE(view->isActive);
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(restarts, 0);
    Tap(centre);
    EXPECT_EQ(restarts, 1) << "with the dialog gone the button takes taps again";
}
