/*
 * Checks how the tutorial counts its steps and how its dialog shows lines, highlights an element
 * and lets go of it again. The first tests use a manager with no dialog view; later ones put the
 * view on a canvas above the screen's own. Make stores the step in the player's data and then
 * creates the manager on it. Each dialog is closed through the manager's callback, a real tap or
 * the caller's own close function, after which the tests compare the step in the manager with the
 * one stored for the player.
 */
#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "platform/Preferences.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/PlayerData.h"

namespace {

class Tutorial : public ::testing::Test {
protected:
    // The step is stored before the manager is created, so the manager starts from it. The
    // reference stays good until its object is destroyed.
    TutorialManager& Make(int storedStep) {
        player.SetFtueLevel(storedStep);
        return *engine.scene().CreateObject("TutorialManager")->AddComponent<TutorialManager>(&player);
    }
    // Press and release take one frame each, so a tap lets 0.04 s pass.
    void Tap(glm::vec2 at) {
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        engine.Frame(0.02f);
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
        engine.Frame(0.02f);
        engine.input().SetTouches({});
    }
    // The texts are static, so those set by one test would otherwise still be there for the next.
    void TearDown() override { LocalizationManager::ClearTexts(); }

    // The order matters: `player` is built on `prefs`, and the manager inside the engine keeps a
    // pointer to `player`. Members are destroyed from the last up, so the engine goes first.
    platform::Preferences prefs;
    PlayerData player{prefs};
    engine::Engine engine;
};

} // namespace

TEST_F(Tutorial, AStepIsDoneOnceTheTutorialIsPastItOrComplete) {
    // A step counts as done when the stored number is greater: 1 is past Step0 but not past Step1.
    // The last row is different, since 15 is not past Last; it is done because the tutorial is
    // complete.
    const struct {
        int stored;
        FtueStepsEnum asked;
        bool done;
    } cases[] = {
        {0, FtueStepsEnum::Step0, false}, {1, FtueStepsEnum::Step0, true},   {1, FtueStepsEnum::Step1, false},
        {2, FtueStepsEnum::Step1, true},  {15, FtueStepsEnum::Step14, true}, {15, FtueStepsEnum::Last, true},
    };
    for (const auto& c : cases) {
        TutorialManager& tutorial = Make(c.stored);
        EXPECT_EQ(tutorial.IsFtueLevelComplete(c.asked), c.done) << c.stored << " asked " << static_cast<int>(c.asked);
        engine.scene().Destroy(&tutorial.gameObject());
        // A frame of no length follows Destroy so that the old manager is gone before the next row
        // makes its own.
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
    // Once complete, the tutorial can't be forced back: both the manager and the stored value stay
    // at the last step, 15.
    tutorial.ForceUpdateFtueLevelTo(FtueStepsEnum::Step2);
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Last);
    EXPECT_EQ(player.FtueLevel(), 15);
}

TEST_F(Tutorial, TheFirstStepsTwoLinesShowOnePerTapAndAdvanceTheStepOnce) {
    // The game's English lines serve as the keys and must match to the character, including the
    // space at the end of the second. The short translations prove that a lookup took place.
    LocalizationManager::SetTexts("en", {{"Wow! It looks like im stuck!", "Stuck!"}, {"Help me out ", "Dig!"}});
    TutorialManager& tutorial = Make(1);
    const std::vector<std::string> lines = tutorial.GetLocalizedTexts("Step1");
    ASSERT_EQ(lines, (std::vector<std::string>{"Stuck!", "Dig!"}));
    EXPECT_TRUE(tutorial.GetLocalizedTexts("NoSuchStep").empty());
    int closed = 0;
    tutorial.ShowTutorial(lines, [&closed] { ++closed; });
    EXPECT_TRUE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(tutorial.DisplayedText(), "Stuck!");
    // A dialog is already up, so this call must change neither the text nor the callback. Had its
    // callback been taken, `closed` would not end at 1.
    tutorial.ShowTutorial({"ignored"}, [&closed] { closed += 10; });
    // The first call moves to the second line and leaves the step alone. The second finds no line
    // left, so it closes the dialog, raises the step from 1 to 2 and runs the caller's callback.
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
    // The call must be ignored without an error, as step 15 means there is nothing left to teach.
    tutorial.ShowTutorial({"line"});
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
}

TEST_F(Tutorial, ATapOnTheDialogReadsOnAndTheButtonsUnderItDoNotClick) {
    TutorialManager& tutorial = Make(1);
    engine::GameObject* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    // One event system serves both canvases; the upper one gets none of its own.
    canvas->AddComponent<engine::ui::UIEventSystem>();
    engine::GameObject* above = engine.scene().CreateObject("TutorialCanvas");
    // The higher sorting order places the dialog over the button, so it receives the taps first.
    above->AddComponent<engine::ui::Canvas>()->sortingOrder = TutorialDialogView::sortingOrder;
    auto* view = engine.scene().CreateObject("TutorialDialogView", above)->AddComponent<TutorialDialogView>();
    tutorial.tutorialDialogView = view;
    int restarts = 0;
    UIFactory::TextButton(*canvas, "Restart", "Restart", {400.0f, 160.0f}, UIPalette::button, [&] { ++restarts; });
    // The dialog and the button both lie under this point, so a tap that passed through would
    // raise `restarts`.
    const glm::vec2 centre = engine.input().screenSize * 0.5f;

    tutorial.ShowTutorial({"one", "two"});
    EXPECT_TRUE(view->isActive);
    EXPECT_EQ(view->textToDisplay, "one");
    Tap(centre);
    EXPECT_EQ(view->textToDisplay, "two");
    // This tap closes the dialog, and it too must not reach the button underneath.
    Tap(centre);
    EXPECT_FALSE(view->isActive);
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(restarts, 0);
    Tap(centre);
    EXPECT_EQ(restarts, 1) << "with the dialog gone the button takes taps again";
}

namespace {

// A manager with its dialog on a canvas above a screen's canvas, as the game
// lays them out.
class TutorialScreens : public Tutorial {
protected:
    TutorialManager& MakeOnScreen(int storedStep) {
        TutorialManager& tutorial = Make(storedStep);
        screen = engine.scene().CreateObject("Canvas");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::UIEventSystem>();
        engine::GameObject* above = engine.scene().CreateObject("TutorialCanvas");
        above->AddComponent<engine::ui::Canvas>()->sortingOrder = TutorialDialogView::sortingOrder;
        view = engine.scene().CreateObject("TutorialDialogView", above)->AddComponent<TutorialDialogView>();
        tutorial.tutorialDialogView = view;
        return tutorial;
    }
    // The button keeps a reference to the counter, so the counter must live for as long as the
    // button can be tapped.
    engine::ui::Button& AddButton(const std::string& name, glm::vec2 at, int& clicks) {
        engine::ui::Button& button =
            UIFactory::TextButton(*screen, name, name, {300.0f, 160.0f}, UIPalette::button, [&clicks] { ++clicks; });
        button.rectTransform().anchoredPosition = at;
        return button;
    }
    glm::vec2 ScreenCentre(const engine::ui::Button& button) { return button.rectTransform().ScreenRect().center(); }

    engine::GameObject* screen = nullptr;
    TutorialDialogView* view = nullptr;
};

} // namespace

// Whether closing may raise the step is remembered between calls, so the order of these blocks
// matters. From step 3, the first two closes leave it at 3, the highlight with `true` brings 4,
// and the text after it 5.
TEST_F(TutorialScreens, OnlyTheFormsThatAllowItAdvanceTheStep) {
    int clicks = 0;
    TutorialManager& tutorial = MakeOnScreen(3);
    engine::ui::Button& button = AddButton("Button", {0.0f, -500.0f}, clicks);
    // Text and highlight: never a step.
    tutorial.ShowTutorial(&button.gameObject(), std::vector<std::string>{"look"}, {}, &button);
    tutorial.dialogCloseCallback();
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step3);
    // Text only keeps what the last form left: still no step.
    tutorial.ShowTutorial(std::vector<std::string>{"read"});
    tutorial.dialogCloseCallback();
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step3);
    // Highlight only, with steps allowed: one step, and text only then follows it.
    tutorial.ShowTutorial(&button.gameObject(), {}, &button, true);
    tutorial.dialogCloseCallback();
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step4);
    tutorial.ShowTutorial(std::vector<std::string>{"read"});
    tutorial.dialogCloseCallback();
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step5);
    EXPECT_EQ(player.FtueLevel(), 5);
    // The caller's own close: the manager's handler joins its chain.
    std::function<void()> close = [&clicks] { clicks += 100; };
    // `close` is passed as a variable because the manager replaces it with a function that runs
    // both the old one and its own handler. Calling it therefore adds the 100 and closes the
    // tutorial too.
    tutorial.ShowTutorial(&button.gameObject(), close, &button, TutorialManager::Callback{});
    EXPECT_TRUE(tutorial.isTutorialDisplaying);
    close();
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(clicks, 100);
}

TEST_F(TutorialScreens, AHighlightWithoutTextClosesOnlyThroughTheElementsOwnButton) {
    int clicks = 0, closed = 0;
    TutorialManager& tutorial = MakeOnScreen(2);
    engine::ui::Button& button = AddButton("Button Next", {0.0f, -500.0f}, clicks);
    // The final `true` allows the step to rise from 2 to 3 when the highlight closes.
    tutorial.ShowTutorial(
        &button.gameObject(), [&closed] { ++closed; }, nullptr, true);
    tutorial.MoveObjectToTutorial(&button.gameObject());
    engine.Frame(0.02f);
    ASSERT_EQ(tutorial.LiftedObject(), &button.gameObject());
    // The button sits 500 units below the middle and is 160 high, so this tap misses it.
    Tap(engine.input().screenSize * 0.5f);
    EXPECT_TRUE(tutorial.isTutorialDisplaying) << "a tap beside the element does not close a highlight";
    EXPECT_EQ(clicks, 0);
    // The position is read again here, after the button has moved to the dialog's container.
    Tap(ScreenCentre(button));
    EXPECT_EQ(clicks, 1) << "the element does what it always does";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tutorial.isTutorialDisplaying);
    EXPECT_EQ(tutorial.currentFtueLevel, FtueStepsEnum::Step3);
}

TEST_F(TutorialScreens, LiftingASecondElementPutsTheFirstBackInItsOwnPlace) {
    int clicks = 0;
    TutorialManager& tutorial = MakeOnScreen(2);
    engine::ui::Button& first = AddButton("First", {0.0f, 0.0f}, clicks);
    engine::ui::Button& second = AddButton("Second", {0.0f, 300.0f}, clicks);
    // This button stays on the screen as a later sibling. If the first were put back at the end
    // instead of in its old place, its index would differ.
    engine::ui::Button& third = AddButton("Third", {0.0f, 600.0f}, clicks);
    (void)third;
    // Taken before the lift, because the element has another parent afterwards.
    const int index = first.gameObject().GetSiblingIndex();
    tutorial.MoveObjectToTutorial(&first.gameObject());
    engine.Frame(0.02f);
    ASSERT_EQ(first.gameObject().parent(), view->container);
    // A pointer shown meanwhile becomes the dialog's last child.
    tutorial.ShowTutorial(&second.gameObject(), PointerDirectionEnum::UP, {"here"}, {0.0f, 0.0f}, {}, nullptr, false,
                          false);
    // With the pointer last in the dialog, the lifted element can't be found by its position there
    // and has to be remembered itself.
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    // Lifting a second element gives back the first without a separate reset.
    tutorial.MoveObjectToTutorial(&second.gameObject());
    engine.Frame(0.02f);
    EXPECT_EQ(first.gameObject().parent(), screen);
    EXPECT_EQ(first.gameObject().GetSiblingIndex(), index);
    EXPECT_EQ(second.gameObject().parent(), view->container);
    // An explicit reset returns the element to its old parent and leaves the manager with nothing
    // lifted.
    tutorial.ResetObjectFromTutorial(&second.gameObject());
    EXPECT_EQ(second.gameObject().parent(), screen);
    EXPECT_EQ(tutorial.LiftedObject(), nullptr);
}

TEST_F(TutorialScreens, ALineTypesOutOverASecondAndAHalfAndATapClosesItAnyTime) {
    TutorialManager& tutorial = MakeOnScreen(1);
    tutorial.ShowTutorial(std::vector<std::string>{"0123456789"});
    // About half of the 1.5 s has passed: 0.76 / 1.5 of ten characters is 5, and the limits allow
    // one either way.
    for (int i = 0; i < 38; ++i) engine.Frame(0.02f); // 0.76 s
    const std::size_t shown = view->tutorialTextbox->text.size();
    EXPECT_GE(shown, 4u);
    EXPECT_LE(shown, 6u);
    // 78 frames in all make 1.56 s, just past the end of the typing, so the whole line must be
    // there.
    for (int i = 0; i < 40; ++i) engine.Frame(0.02f);
    EXPECT_EQ(view->tutorialTextbox->text, "0123456789");
    tutorial.dialogCloseCallback();
    EXPECT_FALSE(view->isActive);
}
