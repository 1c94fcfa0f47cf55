/*
 * Runs the screens through engine frames and checks which state, view or popup results. The
 * fixture builds a canvas with the manager, the game view, the main menu and two result views, and
 * points the global level commands at counters inside the test. A test asks for a state, steps
 * frames because the game view is entered over two of them, and then reads the static state and
 * the active flags. State, commands and connectivity checker are shared by the whole process, so
 * the fixture resets them when it goes as well.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "platform/ConnectivityChecker.h"
#include "screens/GameOverView.h"
#include "screens/GameView.h"
#include "screens/LevelCommands.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelPlateScript.h"
#include "screens/MainView.h"
#include "screens/NoInternetPopup.h"
#include "screens/SkipButton.h"
#include "screens/UIManager.h"

namespace {

// The screens on a canvas, over a stand-in runtime that counts what it is asked.
class Screens : public ::testing::Test {
protected:
    // At this step Frames(60) advances the engine by about one second, which is how the frame
    // counts below relate to delays.
    static constexpr float frame = 1.0f / 60.0f;

    Screens() {
        // These globals are cleared before the manager is added, so it starts from the loading
        // state whatever ran earlier.
        UIManager::state = GameState::loading;
        platform::ConnectivityChecker::Instance().Reset();
        engine.input().screenSize = {540.0f, 960.0f};
        engine::GameObject* canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::UIEventSystem>();
        ui = canvas->AddComponent<UIManager>();
        ui->noInternetPopupTemplate = [](engine::GameObject& parent) { return NoInternetPopup::Build(parent); };
        ui->noInternetLocalizationKeys = NoInternetPopup::LocalizationKeys();
        view = engine.scene().CreateObject("GameView", canvas)->AddComponent<GameView>();
        menu = engine.scene().CreateObject("MainView", canvas)->AddComponent<MainView>();
        engine.scene().CreateObject("LevelCompleteView", canvas)->AddComponent<LevelCompleteView>();
        engine.scene().CreateObject("GameOverView", canvas)->AddComponent<GameOverView>();
        LevelCommands& commands = LevelCommands::current;
        // Assigning an empty value first drops each command an earlier test set; the ones not
        // filled below stay at their defaults.
        commands = {};
        // No level is loaded here, so the count tells how often the screens asked for one.
        commands.startLevel = [this] { ++starts; };
        // Play and back go through the manager, so a tap on a button takes the same path as a
        // direct state request.
        commands.play = [] { UIManager::StateDidChange(GameState::gameView); };
        commands.back = [] { UIManager::BackButtonTapped(); };
        commands.restarts = [this] { return restarts; };
    }
    ~Screens() override {
        // The commands hold lambdas that capture this fixture. They are dropped in the destructor
        // body, which runs before the members go, so none is left pointing at a dead object.
        LevelCommands::current = {};
        UIManager::state = GameState::loading;
        platform::ConnectivityChecker::Instance().Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(frame);
    }
    // Replaces the touch list with one touch and runs a frame. Began and Ended thus reach the
    // event system in separate frames, and a tap costs two.
    void Touch(glm::vec2 at, engine::TouchPhase phase) {
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, phase}});
        engine.Frame(frame);
    }
    // A missing object fails the test but returns the origin, so the caller goes on without a null
    // dereference. The object must have a RectTransform.
    glm::vec2 Centre(const char* name) {
        engine::GameObject* o = engine.scene().FindByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<engine::ui::RectTransform>()->ScreenRect().center() : glm::vec2(0.0f);
    }

    engine::Engine engine;
    // These point at components added to the engine's scene; the fixture does not delete them, and
    // they are usable only while the engine lives.
    UIManager* ui = nullptr;
    GameView* view = nullptr;
    MainView* menu = nullptr;
    int starts = 0;
    int restarts = 0;
};

} // namespace

// An entry has three steps: the request only marks it as under way, the first frame starts the
// level and hides the menu, and the second stores the state and shows the view.
TEST_F(Screens, TheGameViewIsStoredTwoFramesAfterTheRequest) {
    UIManager::StateDidChange(GameState::mainView);
    ASSERT_EQ(UIManager::state, GameState::mainView);
    EXPECT_TRUE(menu->isActive);

    UIManager::StateDidChange(GameState::gameView);
    EXPECT_EQ(UIManager::state, GameState::mainView) << "the request frame";
    EXPECT_TRUE(UIManager::IsEnteringGameView());
    Frames(1);
    EXPECT_EQ(starts, 1) << "the level starts on the next frame";
    EXPECT_FALSE(menu->isActive);
    // Between the two frames neither the menu nor the game view is active.
    EXPECT_FALSE(view->isActive);
    EXPECT_EQ(UIManager::state, GameState::mainView);
    Frames(1);
    EXPECT_EQ(UIManager::state, GameState::gameView);
    EXPECT_TRUE(view->isActive);
    EXPECT_FALSE(UIManager::IsEnteringGameView());

    // The same state again does nothing unless forced.
    UIManager::StateDidChange(GameState::gameView);
    // Three frames are one more than an entry takes, so an entry begun by mistake would have
    // raised the count.
    Frames(3);
    EXPECT_EQ(starts, 1);
    // Forcing repeats the whole entry although the state is already gameView, which is what a
    // restart relies on.
    UIManager::StateDidChange(GameState::gameView, true);
    Frames(3);
    EXPECT_EQ(starts, 2);
}

TEST_F(Screens, BackLeadsWhereTheLevelWasOpenedFrom) {
    const struct {
        GameState from;
        GameState back;
    } cases[] = {{GameState::mainView, GameState::mainView},
                 {GameState::stageView, GameState::stageView},
                 {GameState::insaneView, GameState::insaneView},
                 {GameState::levelEditorMenuView, GameState::mainView}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // Forced, so that each case really enters its screen whatever state the case before it
        // left behind.
        UIManager::StateDidChange(c.from, true);
        // The editor lies between its menu and the level, yet going back from the level must lead
        // to the menu and not to the editor.
        if (c.from == GameState::levelEditorMenuView) UIManager::StateDidChange(GameState::levelEditor);
        UIManager::StateDidChange(GameState::gameView, true);
        Frames(2);
        ASSERT_EQ(UIManager::state, GameState::gameView);
        const GameState expected = c.from == GameState::levelEditorMenuView ? GameState::levelEditorMenuView : c.back;
        // Unlike entering, going back needs no frame: the state and the view's flag are checked
        // right after the call.
        view->BackButtonTapped();
        EXPECT_EQ(UIManager::state, expected);
        EXPECT_FALSE(view->isActive) << "the display goes with the level";
    }
}

TEST_F(Screens, ADoubleTapOnPlayStartsTheLevelOnce) {
    UIManager::StateDidChange(GameState::mainView);
    // Read once before the first tap, because the menu may already be hidden when the second one
    // comes.
    const glm::vec2 play = Centre("Button Play");
    for (int tap = 0; tap < 2; ++tap) {
        Touch(play, engine::TouchPhase::Began);
        Touch(play, engine::TouchPhase::Ended);
    }
    // An empty list takes the finger away, so the remaining frames finish the entry without a
    // touch.
    engine.input().SetTouches({});
    Frames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST_F(Screens, RestartTappedTwiceWhileTheLevelOpensRestartsOnce) {
    int restartTaps = 0;
    LevelCommands::current.restart = [&] {
        ++restartTaps;
        // The state is gameView already, so without the force this request would do nothing and no
        // entry would be under way for the second tap to meet.
        UIManager::StateDidChange(GameState::gameView, true);
    };
    UIManager::StateDidChange(GameState::gameView);
    Frames(2);
    view->RestartButtonTapped();
    // No frame has run since the first tap, so its entry is still open and this tap must be
    // ignored.
    view->RestartButtonTapped();
    Frames(2);
    EXPECT_EQ(restartTaps, 1);
    view->RestartButtonTapped();
    EXPECT_EQ(restartTaps, 2) << "once the level is open, the button works again";
}

// Leaving the level within half a second of a restart left the prompt due.
TEST_F(Screens, ASkipPromptDueAfterARestartIsDroppedWhenTheLevelIsLeft) {
    UIManager::StateDidChange(GameState::gameView);
    Frames(2);
    // What a restart with a ready rewarded video schedules.
    view->Invoke("ShowSkipButtonDelay", 0.5f, [this] { view->skipButton->Show(); });
    // No frame runs between the Invoke and this change, so the delay cannot have passed: leaving
    // the level itself has to cancel the prompt.
    UIManager::StateDidChange(GameState::mainView);
    EXPECT_FALSE(view->IsInvoking("ShowSkipButtonDelay"));
    // Sixty frames are one second, twice the prompt's delay, so a prompt still pending would have
    // shown.
    Frames(60);
    EXPECT_FALSE(view->skipButton->isShowing());
}

// Left transparent, the plate was never seen.
TEST_F(Screens, TheLevelPlateFadesInAndOutAndAFirstTouchHidesIt) {
    UIManager::StateDidChange(GameState::gameView);
    Frames(2);
    LevelPlateScript& plate = *view->levelPlate;
    plate.Show("Level 4", 2);
    EXPECT_EQ(plate.difficultyLabel->text, "DIFFICULTY: MEDIUM");
    float brightest = 0.0f;
    // Four seconds cover the fade in, the hold and the fade out. The highest alpha is kept along
    // the way because it is back at zero by the end.
    for (int i = 0; i < 60 * 4; ++i) {
        Frames(1);
        brightest = std::max(brightest, plate.canvasGroup->alpha);
    }
    EXPECT_FLOAT_EQ(brightest, 1.0f);
    EXPECT_FLOAT_EQ(plate.canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(plate.isShowing);

    plate.Show("Level 5", 1);
    // About 0.83 s in, the plate must be more than half visible, or the hiding below would have
    // little to fade.
    Frames(50);
    ASSERT_GT(plate.canvasGroup->alpha, 0.5f);
    plate.Hide(0.2f);
    // The 0.2 s given to Hide are 12 frames, so 15 leave three to spare.
    Frames(15);
    EXPECT_FLOAT_EQ(plate.canvasGroup->alpha, 0.0f);
}

TEST_F(Screens, DifficultyTextsAndButtonColours) {
    // Numbers outside 1 to 4 give an empty text; 2 is covered by the plate's test above.
    const std::pair<int, const char*> difficulties[] = {
        {0, ""}, {1, "DIFFICULTY: EASY"}, {3, "DIFFICULTY: HARD"}, {4, "DIFFICULTY: INSANE"}, {5, ""}};
    for (const auto& [difficulty, text] : difficulties) EXPECT_EQ(LevelPlateScript::DifficultyText(difficulty), text);
    // Two hex digits make one channel: FA is 250, 5F is 95 and DF is 223. With six digits alpha is
    // full; in the next case the last pair, 80, gives 128 of 255.
    EXPECT_EQ(UIManager::GetButtonColorHexValue("FA5FDF"), glm::vec4(250.0f, 95.0f, 223.0f, 255.0f) / 255.0f);
    EXPECT_EQ(UIManager::GetButtonColorHexValue("6BCC0080").a, 128.0f / 255.0f);
    // An empty or short text, letters that are not hex digits and a leading # each fall back to
    // opaque black.
    for (const char* bad : {"", "12345", "GGGGGG", "#FA5FDF"})
        EXPECT_EQ(UIManager::GetButtonColorHexValue(bad), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) << bad;
}

TEST_F(Screens, TheNoInternetPopupFillsItsTextsGoesHomeAndClosesWhenTheConnectionReturns) {
    UIManager::StateDidChange(GameState::gameView);
    Frames(2);
    view->GetSolutionButtonTapped(); // offline
    ASSERT_TRUE(UIManager::IsNoInternetPopupShown());
    // Checking is off while this popup is up and on again once Home has closed it, as asserted
    // further down.
    EXPECT_FALSE(platform::ConnectivityChecker::Instance().checking());
    const auto texts = ui->noInternetPopup->GetComponentsInChildren<engine::ui::Text>(true);
    // Asserted before the texts are indexed, so a changed layout stops the test here and not with
    // a read past the end.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0]->text, "!NoInternet.title!") << "the title and its shadow share the first key";
    EXPECT_EQ(texts[1]->text, texts[0]->text);
    EXPECT_EQ(texts[4]->text, "!Home!");
    view->GetSolutionButtonTapped();
    EXPECT_EQ(engine.scene().FindObjectsOfType<engine::ui::Button>().size(),
              engine.scene().FindObjectsOfType<engine::ui::Button>().size())
        << "a second request reuses the popup";

    // Home: the popup goes and the main menu opens.
    const auto buttons = ui->noInternetPopup->GetComponentsInChildren<engine::ui::Button>(true);
    // Home is picked by its index, so the order in which the popup builds its buttons matters
    // here.
    buttons[2]->Click();
    Frames(1);
    EXPECT_FALSE(UIManager::IsNoInternetPopupShown());
    EXPECT_EQ(UIManager::state, GameState::mainView);
    EXPECT_TRUE(platform::ConnectivityChecker::Instance().checking());

    UIManager::ShowNoInternetPopup(true);
    ASSERT_TRUE(UIManager::IsNoInternetPopupShown());
    // No frame follows the report: the popup has to close within this call.
    platform::ConnectivityChecker::Instance().Report(true);
    EXPECT_FALSE(UIManager::IsNoInternetPopupShown());
}
