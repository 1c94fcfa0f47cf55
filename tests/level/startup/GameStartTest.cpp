#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/Time.h"
#include "engine/ui/UIEventSystem.h"
#include "miners/MinerScript.h"
#include "screens/GameOverView.h"
#include "screens/GameView.h"
#include "screens/LevelCompleteView.h"
#include "screens/MessageToast.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

namespace {

constexpr int kFirstLevel = 1046;
constexpr int kSecondLevel = 1047;

// Dug before the miner starts, this stroke opens the sand wall between the
// miner's floor and the exit (the first level's winning cut).
void DigWinningRamp(GameManager& game) {
    game.cutter().CutRoundedLine({20.0f, 43.0f}, {38.0f, 43.0f}, GameGlobals::cutRadius, false);
}

bool Won() { return UIManager::state == GameState::levelCompletedView; }

// A new player's first level opens guided: a tap on the tutorial dialog for
// each of its lines, then `touchLevel` sets the paused level moving.
void PassTheFirstLevelTutorial(GameRun& run, bool touchLevel) {
    ASSERT_TRUE(run.ReadTutorialDialog());
    ASSERT_TRUE(run.game().physicsPaused);
    if (!touchLevel) return;
    run.Touch(run.engine.input().screenSize * 0.5f);
    ASSERT_FALSE(run.game().physicsPaused);
}

// A new player's start, up to the first level won.
void WinTheFirstLevel(GameRun& run) {
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, true);
    DigWinningRamp(run.game());
    ASSERT_TRUE(run.RunUntil(Won, 60 * 60));
}

// The screens follow the state on their next frame.
void OneFrame(GameRun& run) {
    run.RunUntil([] { return false; }, 1);
}

template <class View>
View* FindView(GameRun& run) {
    return run.engine.scene().FindObjectOfType<View>();
}

} // namespace

TEST(GameStart, FirstStartGoesThroughTheLoaderAndOpensTheFirstLevelOffline) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());

    EXPECT_EQ(run.engine.scene().activeSceneName(), "Main");
    EXPECT_EQ(run.game().levelData->level_id, kFirstLevel);
    EXPECT_EQ(run.game().totalMiners, 1);
    EXPECT_TRUE(run.game().exitDoor);
    ASSERT_NE(run.session.playerData(), nullptr);
    EXPECT_EQ(run.game().playerData, run.session.playerData());
    EXPECT_TRUE(run.session.localDB()->isLoginFailed);
    // So that the next sign-in pushes what was earned offline.
    EXPECT_TRUE(run.session.playerData()->LastLoginFailed());
    for (const char* file : {"LocalDB001.db", "PlayerDB.db", GameSession::preferencesFile})
        EXPECT_TRUE(std::filesystem::exists(data / file)) << file;

    // The texts come in their order and the screen ends empty and hidden.
    std::vector<std::string> order;
    for (const std::string& t : run.texts)
        if (!t.empty() && (order.empty() || order.back() != t)) order.push_back(t);
    const std::vector<std::string> expected = {"Waking up the miner", "Cleaning up the cave", "Warming up the lava",
                                               "Polishing diamonds",  "Pouring foundations ", "Digging a shaft"};
    EXPECT_EQ(order, expected);
    ASSERT_NE(LoadingScreen::Instance, nullptr);
    EXPECT_EQ(LoadingScreen::Instance->Information(), "");
    // The start-up hides it on the frame after it sees the display open.
    OneFrame(run);
    EXPECT_FALSE(LoadingScreen::Instance->isActive);
}

TEST(GameStart, ASolvedLevelStaysSolvedAndTheNextStartOpensTheNextLevel) {
    testsupport::TempDir data;
    {
        GameRun run(data.path());
        ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(run));
        OneFrame(run);
        EXPECT_TRUE(FindView<LevelCompleteView>(run)->isActive);
        EXPECT_TRUE(run.session.localDB()->IsLevelSolved(kFirstLevel));
    }
    GameRun again(data.path());
    ASSERT_TRUE(again.RunUntilLevelShown());
    EXPECT_EQ(again.game().levelData->level_id, kSecondLevel);
    EXPECT_TRUE(again.session.localDB()->IsLevelSolved(kFirstLevel));
    EXPECT_FALSE(again.session.localDB()->IsLevelSolved(kSecondLevel));
}

// Losing the closing brace makes the preferences unreadable: the next start
// reads the last good copy, and the score and level from the player file.
TEST(GameStart, APreferencesFileCutShortKeepsWhatThePlayerEarned) {
    testsupport::TempDir data;
    {
        GameRun run(data.path());
        ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(run));
        PlayerData& player = *run.session.playerData();
        player.SetCoins(120);
        player.SetStars(3);
        player.SetSolutions(4);
        player.set_no_ads(true);
        // A finished tutorial: the start-up's tutorial sync leaves it as it is.
        player.SetFtueLevel(15);
        player.SetTotalLevelAttempts(9); // the last save: its copy is the last good one
    }
    const auto file = data / GameSession::preferencesFile;
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.rfind('}'));

    GameRun again(data.path());
    ASSERT_TRUE(again.RunUntilLevelShown());
    const PlayerData& player = *again.session.playerData();
    EXPECT_EQ(player.Coins(), 120);
    EXPECT_EQ(player.Stars(), 3);
    EXPECT_EQ(player.Solutions(), 4);
    EXPECT_TRUE(player.no_ads());
    EXPECT_EQ(player.FtueLevel(), 15);
    EXPECT_EQ(player.score, 1);
    EXPECT_EQ(again.game().levelData->level_id, kSecondLevel);
}

TEST(GameStart, NextOnTheLevelCompleteScreenBuildsTheNextLevel) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_NO_FATAL_FAILURE(WinTheFirstLevel(run));
    OneFrame(run);
    run.Tap("Button Next");
    ASSERT_TRUE(run.RunUntilLevelShown());
    EXPECT_EQ(run.game().levelData->level_id, kSecondLevel);
    EXPECT_FALSE(FindView<LevelCompleteView>(run)->isActive);
    EXPECT_EQ(run.session.playerData()->level_id, kSecondLevel);
}

TEST(GameStart, ADeathShowsTheLostOverlayAndRestartPlaysTheLevelAgain) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, true);
    MinerScript* miner = run.game().minerList.front().get();
    ASSERT_NE(miner, nullptr);
    run.game().MinerDidDie(*miner);
    EXPECT_EQ(UIManager::state, GameState::gameOverView);
    GameOverView* lost = FindView<GameOverView>(run);
    // Not at once: the player first sees what happened.
    for (int i = 0; i < 5; ++i) OneFrame(run);
    EXPECT_FALSE(lost->isActive);
    // It fades in over a second after half a second.
    ASSERT_TRUE(run.RunUntil([lost] { return lost->isActive; }, 120));

    run.Tap("Button Restart");
    ASSERT_TRUE(run.RunUntilLevelShown());
    EXPECT_FALSE(lost->isActive);
    EXPECT_EQ(run.game().levelData->level_id, kFirstLevel);
    EXPECT_EQ(run.game().minersLeft, 1);
    EXPECT_FALSE(run.session.localDB()->IsLevelSolved(kFirstLevel));
}

TEST(GameStart, TouchesOnTheRestartButtonAreScreenControlsAndRestart) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, false);
    const engine::ui::UIRect rect = run.ScreenRect("RestartButton");
    const engine::ui::UIRect bar = run.ScreenRect("TopBar");
    const glm::vec2 level = run.engine.input().screenSize * 0.5f;
    const struct {
        glm::vec2 at;
        bool control;
    } cases[] = {{rect.center(), true},
                 {rect.min + 1.0f, true},
                 {{rect.max.x + 2.0f, rect.min.y}, true}, // the bar around the buttons
                 {{rect.center().x, bar.min.y - 2.0f}, false},
                 {level, false}};
    for (const auto& c : cases) {
        run.engine.input().SetTouches({{7, c.at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        EXPECT_EQ(engine::ui::UIEventSystem::IsPointerOverControl(7), c.control) << c.at.x << "," << c.at.y;
    }
    EXPECT_FALSE(engine::ui::UIEventSystem::IsPointerOverControl(8)) << "a finger that is not down";

    const int before = run.game().restarts;
    run.Tap("RestartButton");
    EXPECT_EQ(run.game().restarts, before + 1);
}

// Staff tools and remote values write to the player's preferences; the
// running game must read those, not a set of its own.
TEST(GameStart, TheSessionsPreferencesReachTheMiners) {
    testsupport::TempDir data;
    GameRun run(data.path());
    run.session.preferences().SetFloat("minerspeed", 2.0f);
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, true);
    run.RunUntil([] { return false; }, 10);
    ASSERT_FALSE(run.game().minerList.empty());
    for (const auto& miner : run.game().minerList) EXPECT_FLOAT_EQ(miner->walkingSpeedFactor, 2.0f);
}

// Drags a finger across the level for `seconds` of frames, then lifts it.
void Drag(GameRun& run, float seconds) {
    const glm::vec2 size = run.engine.input().screenSize;
    const int frames = static_cast<int>(seconds / GameRun::frame);
    for (int i = 0; i <= frames; ++i) {
        const glm::vec2 at{size.x * (0.3f + 0.4f * static_cast<float>(i) / static_cast<float>(frames)), size.y * 0.55f};
        const engine::TouchPhase phase = i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
        run.engine.input().SetTouches({{1, at, {4.0f, 0.0f}, phase}});
        run.engine.Frame(GameRun::frame);
    }
    run.engine.input().SetTouches({{1, {size.x * 0.7f, size.y * 0.55f}, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
    run.engine.Frame(GameRun::frame);
    run.engine.input().SetTouches({});
    // Touches reach the level at its next physics step.
    OneFrame(run);
    OneFrame(run);
}

TEST(GameStart, TimeSpentCountsOnlyTheNextLevelsOwnPlay) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, true);
    Drag(run, 2.0f);
    DigWinningRamp(run.game());
    ASSERT_TRUE(run.RunUntil(Won, 60 * 60));
    // Half a minute on the level-complete screen.
    run.RunUntil([] { return false; }, 30 * 60);
    run.Tap("Button Next");
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_EQ(run.game().levelData->level_id, kSecondLevel);

    Drag(run, 1.5f);
    const std::optional<LevelStats> second = run.session.localDB()->GetLevelStats(kSecondLevel);
    ASSERT_TRUE(second);
    // A second for the level's first showing (it counts as started), and the
    // touch's whole second, stored at its end though the level is not solved.
    EXPECT_EQ(second->time_spent, 2);
}

TEST(GameStart, AnUnreadableNextLevelIsRefusedAndThePlayerStaysOnTheLevelBefore) {
    testsupport::TempDir data;
    std::optional<GameRun> first(std::in_place, data.path());
    GameRun& run = *first;
    ASSERT_TRUE(run.RunUntilLevelShown());
    PassTheFirstLevelTutorial(run, true);
    DigWinningRamp(run.game());
    ASSERT_TRUE(run.RunUntil(Won, 60 * 60));
    OneFrame(run);
    LocalDB& db = *run.session.localDB();
    ASSERT_EQ(LocalDB::ExecuteNonQuery(db.localDB.connection,
                                       "UPDATE Level SET leveldata = '{\"minerItems\": [' WHERE id = " +
                                           std::to_string(kSecondLevel)),
              1);

    testsupport::LogCapture log;
    run.Tap("Button Next");
    run.RunUntil([] { return false; }, 30);
    EXPECT_TRUE(log.Contains("Level 1047 has no readable definition; it is not played"));
    EXPECT_EQ(UIManager::message, GameManager::kUnplayableLevelText);
    EXPECT_TRUE(UIManager::MessageShowing(engine::Time::unscaledTime()));
    EXPECT_TRUE(FindView<MessageToast>(run)->isActive);
    // Nothing of the broken level was built or credited.
    EXPECT_EQ(run.game().levelData->level_id, kFirstLevel);
    EXPECT_EQ(run.session.playerData()->level_id, kFirstLevel);
    EXPECT_FALSE(db.IsLevelSolved(kSecondLevel));

    // The next start does not open the broken level either.
    first.reset();
    GameRun again(data.path());
    ASSERT_TRUE(again.RunUntilLevelShown());
    EXPECT_EQ(again.game().levelData->level_id, kFirstLevel);
}
