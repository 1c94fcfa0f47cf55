/*
 * Runs the whole game up to its main menu and checks what the menu shows and reacts to as
 * progress, coins, adverts and the tutorial change. Most tests call Start, which brings up the
 * menu, writes progress to the store and shows the menu again so that it reads it. Where an
 * outside service would answer, a test puts its own function in one of the menu's hooks and counts
 * the calls. UIManager's state is static, so it is shared by every game run here.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CheatsManager.h"
#include "screens/CoinsButton.h"
#include "screens/MainView.h"
#include "screens/StageView.h"
#include "screens/StarsButton.h"
#include "screens/TutorialDialogView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

namespace {

// Holds one running game in a folder of its own for each test. The accessors return references
// into the running session, so use them only after Start.
class Menu : public ::testing::Test {
protected:
    // A returning player on the menu, past `ftue` tutorial steps, who has
    // won the first `solved` levels.
    void Start(int solved, int ftue = 4) {
        mainmap::Returning(run.session.preferences());
        // Must follow Returning, which writes step 4 itself; this replaces it with the step the
        // test wants.
        run.session.preferences().SetInt("ftue_level", ftue);
        // The menu comes up before any level is won, which is why it has to be shown a second time
        // below.
        ASSERT_TRUE(run.RunUntil([this] { return MenuOpen(); }));
        mainmap::SolveInOrder(db(), player(), run.session.preferences(), solved);
        // The menu shows again, as it does on the way back from a level.
        UIManager::StateDidChange(GameState::mainView, true);
        Frames(2);
    }
    bool MenuOpen() { return UIManager::state == GameState::mainView && run.MenuShown(); }
    // The condition never holds, so the run stops at its limit of n frames.
    void Frames(int n) {
        run.RunUntil([] { return false; }, n);
    }
    MainView& menu() { return *MainView::instance; }
    LocalDB& db() { return *run.session.localDB(); }
    PlayerData& player() { return *run.session.playerData(); }

    // Declared before the game so that the folder exists when the game is built and outlasts it.
    testsupport::TempDir data;
    GameRun run{data.path()};
};

} // namespace

// The daily reward opens once the second mine has been played; the cave
// waits for the tutorial's third step whatever else is open.
TEST_F(Menu, TheFeatureButtonsUnlockByTheirOwnRules) {
    // The rows change one thing at a time. From 3 to 7 levels only the daily reward opens; going
    // back to step 3 closes only the cave; at 20 levels the tasks open as well.
    const struct {
        int solved;
        int ftue;
        bool daily;
        bool cave;
        bool tasks;
    } cases[] = {
        {3, 4, false, true, false}, {7, 4, true, true, false}, {7, 3, true, false, false}, {20, 4, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.solved << " solved, step " << c.ftue);
        // Each row needs its own folder and game, or levels won in one row would still count in
        // the next.
        testsupport::TempDir folder;
        GameRun game(folder.path());
        mainmap::Returning(game.session.preferences());
        game.session.preferences().SetInt("ftue_level", c.ftue);
        ASSERT_TRUE(game.RunUntil([&game] { return UIManager::state == GameState::mainView && game.MenuShown(); }));
        mainmap::SolveInOrder(*game.session.localDB(), *game.session.playerData(), game.session.preferences(),
                              c.solved);
        UIManager::StateDidChange(GameState::mainView, true);
        game.RunUntil([] { return false; }, 2);
        MainView& m = *MainView::instance;
        // The player's rule, the button and its lock icon are checked apart, since each could fall
        // out of step with the others.
        EXPECT_EQ(game.session.playerData()->IsDailyRewardUnlocked(), c.daily);
        EXPECT_EQ(m.buttons[MainView::Daily]->interactable(), c.daily);
        EXPECT_EQ(m.dailyLoginLockedIcon->activeSelf(), !c.daily);
        EXPECT_EQ(m.caveButton->interactable(), c.cave);
        EXPECT_EQ(m.caveButtonLockedIcon->activeSelf(), !c.cave);
        // The tasks open once the third mine's fifth level is won.
        EXPECT_EQ(game.session.playerData()->IsTaskSystemUnlocked(), c.tasks);
        EXPECT_EQ(m.btnTaskTrigger->interactable(), c.tasks);
        EXPECT_EQ(m.taskSystemLockedIcon->activeSelf(), !c.tasks);
        // A locked button can't be used, yet a tap on it must still give an answer.
        if (!c.daily) {
            game.Tap("Button Daily");
            EXPECT_EQ(UIManager::message, "Unlocks in Mine 2") << "the lock tells where it opens";
        }
        // This state outlives the game. Left at mainView, it would already meet half of the next
        // row's wait before that game has loaded.
        UIManager::state = GameState::loading;
    }
}

TEST_F(Menu, TheFurnitureDotListensToCoinsOnceHoweverOftenThePickersShowTheMenu) {
    Start(7);
    int checks = 0;
    menu().canShowTomatoIndicator = true;
    // Stands in for the upgrade check and counts its calls: one call for each coin change means
    // one listener.
    menu().isAnyFurnitureUpgradable = [&checks](int) {
        ++checks;
        return true;
    };
    for (GameState s : {GameState::stageView, GameState::insaneView, GameState::stageView})
        UIManager::StateDidChange(s);
    // Showing the views may have run the check too, so counting starts again just before the coins
    // change.
    checks = 0;
    db().UpdateCoinBalance(5);
    // A listener added at each of the three changes of view would give more than one call here.
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(menu().IsTomatoIndicatorActive());
    UIManager::StateDidChange(GameState::mainView);
    checks = 0;
    db().UpdateCoinBalance(5);
    EXPECT_EQ(checks, 1);
    // In a level the menu is hidden and stops listening.
    run.Tap("Button Play");
    ASSERT_TRUE(run.RunUntil([] { return UIManager::state == GameState::gameView; }));
    checks = 0;
    db().UpdateCoinBalance(5);
    EXPECT_EQ(checks, 0);
    // Checked as well as the count: the menu has really let go of the event, and isn't just
    // ignoring it.
    EXPECT_FALSE(menu().CoinChangeSubscribed());
}

// A day change while a level is played marks the reward but leaves the level alone.
TEST_F(Menu, AReadyDailyRewardOpensItsPanelOnlyWhileTheMenuShows) {
    // Seven wins are enough to unlock the daily reward; without that the panel would stay shut for
    // the wrong reason.
    Start(7);
    int opened = 0;
    // Replaces opening the real panel, so the menu stays in view and the calls can be counted.
    menu().openDailyLoginPanel = [&opened] { ++opened; };
    menu().isAnyRewardAvailable = [] { return true; };
    menu().isInternetAvailable = true;
    ASSERT_TRUE(player().IsDailyRewardUnlocked());
    run.Tap("Button Play");
    ASSERT_TRUE(run.RunUntil([] { return UIManager::state == GameState::gameView; }));
    menu().OnRewardStatusUpdated();
    // The reward is ready and the connection is up, so only the level being played keeps the panel
    // shut. The dot still lights up.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(menu().dailyRewardAlert->activeSelf());
    UIManager::StateDidChange(GameState::mainView);
    menu().OnRewardStatusUpdated();
    EXPECT_EQ(opened, 1);
    // Without a connection only the dot shows.
    menu().isInternetAvailable = false;
    menu().OnRewardStatusUpdated();
    EXPECT_EQ(opened, 1);
}

TEST_F(Menu, TheBannerShowsWhetherTheAdvertClientStartedBeforeOrAfterTheMenuAsked) {
    Start(7);
    // Outlives the loop: the menu keeps asking it.
    bool initialised = false;
    // With true the client is ready when the menu asks; with false it becomes ready only
    // afterwards.
    for (bool initialisedFirst : {true, false}) {
        SCOPED_TRACE(initialisedFirst);
        initialised = initialisedFirst;
        int banners = 0;
        menu().adsInitialised = [&initialised] { return initialised; };
        menu().showBanner = [&banners] { ++banners; };
        menu().CheckBannerAds();
        // A ready client gets its banner within the call. Otherwise nothing shows yet, and the
        // menu asks again in later frames.
        EXPECT_EQ(banners, initialisedFirst ? 1 : 0);
        initialised = true;
        Frames(2);
        EXPECT_EQ(banners, 1);
        Frames(2);
        EXPECT_EQ(banners, 1) << "once";
    }
    // The client is ready by now, so a count of 0 can only come from the player's no-adverts flag.
    player().set_no_ads(true);
    int banners = 0;
    menu().showBanner = [&banners] { ++banners; };
    menu().CheckBannerAds();
    EXPECT_EQ(banners, 0);
    // These hooks hold references to locals of this test, so they are emptied before the locals go
    // away while the menu lives on.
    menu().showBanner = {};
    menu().adsInitialised = {};
}

TEST_F(Menu, TheLevelEditorButtonIsForStaffOnly) {
    Start(0);
    // Either flag alone is enough. With neither, the result depends on the build: a development
    // build shows the button to everyone.
    const struct {
        bool wizard, admin, shown;
    } cases[] = {{false, false, MainView::developmentBuild}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        db().isWizard = c.wizard;
        db().isAdmin = c.admin;
        menu().ShowLevelEditorButtonForWizards();
        EXPECT_EQ(menu().buttons[MainView::LevelEditor]->gameObject().activeSelf(), c.shown) << c.wizard << c.admin;
    }
}

TEST_F(Menu, ButtonPlacementIgnoresIndicesOutsideTheButtons) {
    Start(0);
    engine::GameObject* anchor = run.engine.scene().CreateObject("Anchor");
    const int count = static_cast<int>(menu().buttons.size());
    std::vector<glm::vec2> before;
    for (engine::ui::Button* b : menu().buttons) before.push_back(b->rectTransform().anchoredPosition);
    // One below the range, the first index past the end, and one well past it.
    for (int bad : {-1, count, count + 5}) {
        SCOPED_TRACE(bad);
        menu().UpdateButton(*anchor, bad);
        // A bad index gives plain white and the origin instead of an error, so callers get a
        // usable value.
        EXPECT_EQ(menu().GetButtonColor(bad), glm::vec4(1.0f));
        EXPECT_EQ(menu().GetButtonPos(bad), glm::vec3(0.0f));
    }
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(menu().buttons[static_cast<std::size_t>(i)]->rectTransform().anchoredPosition,
                  before[static_cast<std::size_t>(i)]);
    // A valid index must give the button's own image colour, or a function that always returned
    // white could pass.
    EXPECT_EQ(menu().GetButtonColor(MainView::Play),
              menu().buttons[MainView::Play]->gameObject().GetComponent<engine::ui::Image>()->color);
}

TEST_F(Menu, TheGiftDrawFollowsTheWeights) {
    Start(0);
    // Each entry is a name, a weight and a gift. The weights 1, 1 and 2 add up to 4, with running
    // totals 1, 2 and 4. A draw of 3 is above 2 but not above 4, so draws 3 and 4 both give gift
    // 3.
    menu().weightedValues = {{"a", 1, 1}, {"b", 1, 2}, {"c", 2, 3}};
    const std::pair<int, int> draws[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& [draw, gift] : draws) {
        // The init capture copies the value because C++17 doesn't allow a structured binding to be
        // captured by name.
        menu().drawGift = [draw = draw](int total) {
            EXPECT_EQ(total, 4);
            return draw;
        };
        EXPECT_EQ(menu().RandomGift(), gift) << draw;
    }
    menu().weightedValues.clear();
    // With no entries the answer is 0, and no draw is asked for: the hook left from the loop would
    // fail on any total but 4.
    EXPECT_EQ(menu().RandomGift(), 0);
}

TEST_F(Menu, TheBalancesCountUpToEachChange) {
    Start(7);
    const int before = player().Coins();
    EXPECT_EQ(menu().coinsButton->shown(), before);
    db().UpdateCoinBalance(40);
    db().UpdateStarBalance(3);
    // The numbers climb over many frames, so the run goes on long enough for them to arrive.
    Frames(150);
    EXPECT_EQ(menu().coinsButton->shown(), before + 40);
    // The counter and its text are separate, so both must reach the new balance.
    EXPECT_EQ(menu().coinsButton->label->text, std::to_string(before + 40));
    EXPECT_EQ(menu().starsButton->label->text, std::to_string(player().Stars()));
}

// The tutorial lifts Play above its dialog and puts it back where it was.
TEST_F(Menu, PlayLeavesTheButtonColumnForTheTutorialAndComesBack) {
    Start(0);
    engine::GameObject& play = menu().playButton->gameObject();
    engine::GameObject* column = play.parent();
    // The place among the siblings matters as well as the parent: put back last, Play would be at
    // the wrong end of the column.
    const int index = play.GetSiblingIndex();
    menu().getPlayButton();
    EXPECT_NE(play.parent(), column);
    EXPECT_EQ(play.parent(), TutorialManager::instance->tutorialDialogView->container);
    // With the layout off, the other buttons aren't moved up to fill the gap that Play leaves.
    EXPECT_FALSE(menu().buttonsVerticalGroupLayout->enabled());
    menu().resetPlayButton();
    EXPECT_EQ(play.parent(), column);
    EXPECT_EQ(play.GetSiblingIndex(), index);
    EXPECT_TRUE(menu().buttonsVerticalGroupLayout->enabled());
}
