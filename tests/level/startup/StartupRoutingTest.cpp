#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "level/startup/MainSceneScript.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/CheatsManager.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

namespace {

int Count(GameRun& run, const char* name) {
    const auto events = run.session.cloud().log.Calls("analytics", "LogEvent");
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [name](const nlohmann::json& e) { return e["name"] == name; }));
}

bool MenuOpen(GameRun& run) { return UIManager::state == GameState::mainView && run.MenuShown(); }

} // namespace

// No server: a returning player (a user id from an earlier sign-in, the
// tutorial's first step done) goes to the main menu with nothing sent, in
// well under a second of game time; "Play" opens the current level.
TEST(StartupRouting, AnOfflineReturningPlayerReachesTheMainMenuWithoutWaiting) {
    testsupport::TempDir data;
    GameRun run(data.path());
    run.session.preferences().SetString("user_id", "17");
    run.session.preferences().SetInt("wizard", 1); // stored by an earlier designer sign-in
    run.session.preferences().SetInt("ftue_level", 3);
    ASSERT_TRUE(run.RunUntil([&run] { return MenuOpen(run); }, 60));
    EXPECT_EQ(run.session.serverLink(), nullptr);
    EXPECT_TRUE(run.session.localDB()->isLoginFailed);
    EXPECT_EQ(Count(run, "app_eng_offline_mode_active"), 1);
    EXPECT_EQ(Count(run, "app_loading_completed"), 1);
    EXPECT_FALSE(LoadingScreen::Instance->isActive);
    EXPECT_EQ(LoadingScreen::Instance->Information(), "");
    // A failed log-in confirms no role, whatever was stored before.
    ASSERT_NE(CheatsManager::instance, nullptr);
    EXPECT_FALSE(CheatsManager::instance->AreCheatsEnabled());
    EXPECT_FALSE(CheatsManager::instance->gameObject().activeSelf());

    run.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(MenuOpen(run)) << "the menu stays until the player taps";
    run.Tap("Button Play");
    ASSERT_TRUE(run.RunUntilLevelShown());
    EXPECT_EQ(run.game().levelData->level_id, run.session.playerData()->level_id);
    EXPECT_FALSE(run.MenuShown());
    EXPECT_EQ(Count(run, "app_eng_offline_mode_active"), 1);
}

// A new player skips the menu: straight into the first level of stage 1,
// and the menu does not open over it afterwards.
TEST(StartupRouting, ANewPlayerStartsInTheFirstLevelOfTheFirstStage) {
    testsupport::TempDir data;
    GameRun run(data.path());
    // Within a second of game time, built and shown.
    ASSERT_TRUE(run.RunUntil(
        [] {
            return UIManager::state == GameState::gameView && GameManager::instance &&
                   !GameManager::instance->buildRunning && GameManager::instance->levelData;
        },
        60));
    const std::optional<LevelStats> first = run.session.localDB()->GetFirstLevelStatsOfStage(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(run.game().levelData->level_id, first->level_id);
    EXPECT_EQ(TutorialManager::instance->currentFtueLevel, FtueStepsEnum::Step1);
    run.RunUntil([] { return false; }, 30);
    EXPECT_EQ(UIManager::state, GameState::gameView);
    EXPECT_FALSE(run.MenuShown());
}

// A push message asked for the doll house, but the tutorial's third step
// is not done: the player lands on the menu and the request stays.
TEST(StartupRouting, ACaveRequestBeforeTheThirdTutorialStepLeavesThePlayerOnTheMenu) {
    testsupport::TempDir data;
    GameRun run(data.path());
    run.session.preferences().SetString("user_id", "17");
    run.session.preferences().SetInt("ftue_level", 2);
    // The hub subscribes to messages once the services are up.
    ASSERT_TRUE(run.RunUntil([] { return CloudService::IsServiceActivated(); }, 60));
    run.RunUntil([] { return false; }, 2);
    ASSERT_FALSE(run.MenuShown());
    run.session.cloud().push.DeliverMessage({{"StateToOpen", "cave"}});
    ASSERT_TRUE(run.RunUntil([&run] { return MenuOpen(run); }, 60));
    EXPECT_TRUE(GJAnalyticsManager::instance->ShallSendUserToCave());
}

// However the advert client's start goes, the store is made and the game
// starts; its outcome is reported once as an app-health event.
TEST(StartupRouting, TheAdvertClientsStartNeverHoldsTheLoader) {
    const struct {
        const char* name;
        std::function<void(std::function<void()>)> start;
        const char* result; // of "app_ads_sdk_init"; none: not reported
    } cases[] = {
        {"answers", [](std::function<void()> initialised) { initialised(); }, "success"},
        {"never answers", [](std::function<void()>) {}, nullptr},
        {"throws", [](std::function<void()>) { throw std::runtime_error("no consent form"); }, "fail"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir data;
        GameRun run(data.path());
        // Read when the loader is built, on the first frame.
        run.session.startAdverts = c.start;
        ASSERT_TRUE(run.RunUntilLevelShown()) << c.name;
        const auto events = run.session.cloud().log.Calls("analytics", "LogEvent");
        std::vector<std::string> results;
        for (const auto& e : events)
            if (e["name"] == "app_ads_sdk_init")
                for (const auto& p : e["parameters"])
                    if (p["name"] == "result") results.push_back(p["value"]);
        EXPECT_EQ(results, c.result ? std::vector<std::string>{c.result} : std::vector<std::string>{}) << c.name;
    }
}

// A game manager that outlives its scene meets the one the reloaded scene
// makes: the second keeps no clocks of its own and runs no second start-up,
// so no timer counts twice.
TEST(StartupRouting, ASecondGameManagerMakesNoClocksAndNoSecondStartUp) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    GameManager* first = GameManager::instance;
    first->gameObject().DontDestroyOnLoad();
    run.engine.scene().LoadScene("Main");
    run.RunUntil([] { return false; }, 5);
    EXPECT_EQ(GameManager::instance, first);
    int managers = 0, withClocks = 0;
    for (GameManager* game : run.engine.scene().FindObjectsOfType<GameManager>()) {
        ++managers;
        withClocks += game->serverTimer || game->globalTimer;
    }
    EXPECT_EQ(managers, 2);
    EXPECT_EQ(withClocks, 1);
    EXPECT_EQ(run.engine.scene().FindObjectsOfType<MainSceneScript>().size(), 1u);
}
