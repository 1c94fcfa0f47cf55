/*
 * Plays levels to a win or a death and compares the result screens with the player's stored
 * balances, the log and the reported tasks. Win and Frames drive the game, while Won and Complete
 * read static state such as UIManager::state and the screen's instance, which belong to the run
 * now alive. Some tests instead call a screen or the miner directly, to reach a case without
 * playing up to it. The last test needs no game, as it checks a plain function.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/TaskTracker.h"
#include "miners/MinerScript.h"
#include "screens/AdBoosterMinigame.h"
#include "screens/GameOverView.h"
#include "screens/LevelCompleteView.h"
#include "screens/StageView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"
#include "tests/level/startup/GameRun.h"

// The result screens of the real game: what a won level pays and when it is
// stored, the ways on from the level-complete screen, and the game-over screen.
namespace {

// The level a fresh data folder opens and the one that Continue leads to from it; both ids come
// from the game's level data.
constexpr int kFirstLevel = 1046;
constexpr int kSecondLevel = 1047;
constexpr int kStarsPerLevel = 2;
constexpr int kCollected = 7;

// The remote configuration's answer of a start just made: `stars` a level.
void PayStars(int stars) {
    // Called right after the GameRun is made and before its first frame, so that the answer is in
    // place when the start asks for it.
    ASSERT_NE(RemoteConfigHandler::Instance(), nullptr);
    platform::RemoteConfigClient::ScriptedFetch answer;
    // Values are scripted as text, so the number is turned into a string.
    answer.values["lvl_finish_star_rewards"] = std::to_string(stars);
    RemoteConfigHandler::Instance()->client().Script(answer);
}

bool Won() { return UIManager::state == GameState::levelCompletedView; }

// Plays the open level to a win, picking up coins worth `coins` on the way,
// as the miner would.
void Win(GameRun& run, int coins) {
    // The first level opens with the tutorial's dialog; a replay without.
    run.ReadTutorialDialog();
    // A level whose physics are still paused gets a touch in the middle of the screen to set it
    // going.
    if (run.game().physicsPaused) run.Touch(run.engine.input().screenSize * 0.5f);
    // The coins are collected before the cut, so they are already counted when the win is stored.
    if (coins > 0) run.session.playerData()->CollectGold(0, coins);
    // This is the first level's ramp, from x 20 to 38 at height 43, so Win suits that level only.
    run.game().cutter().CutRoundedLine({20.0f, 43.0f}, {38.0f, 43.0f}, GameGlobals::cutRadius, false);
    // A failed ASSERT leaves only this function, which is why callers wrap Win in
    // ASSERT_NO_FATAL_FAILURE. The budget is 3600 frames.
    ASSERT_TRUE(run.RunUntil(Won, 60 * 60));
}

// The condition never holds, so the game simply runs on for n frames.
void Frames(GameRun& run, int n) {
    run.RunUntil([] { return false; }, n);
}

// Dereferences the instance unchecked, so call it only when the screen exists, as after a win.
LevelCompleteView& Complete() { return *LevelCompleteView::instance; }

} // namespace

TEST(LevelResult, AFirstWinPaysItsStarsAndCoinsBeforeAnyAnimationAndAReplayNoStars) {
    testsupport::TempDir data;
    // Kept outside the block so that the second run can be compared with the balances from before
    // the first win.
    int coins = 0, stars = 0;
    {
        GameRun run(data.path());
        PayStars(kStarsPerLevel);
        ASSERT_TRUE(run.RunUntilLevelShown());
        const PlayerData& player = *run.session.playerData();
        coins = player.Coins();
        stars = player.Stars();
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Win(run, kCollected));
        // Stored in the frame of the win, with every fly-in still to come.
        EXPECT_EQ(player.Coins(), coins + kCollected);
        EXPECT_EQ(player.Stars(), stars + kStarsPerLevel);
        EXPECT_EQ(Complete().starsLabel->text, "+2");
        EXPECT_EQ(Complete().coinsLabel->text, "+7");
        EXPECT_EQ(log.Count("Reward claimed: Stars x2 from Level Complete"), 1) << "the stars paid, not 1";
        Frames(run, 3);
        // The game is quit here, mid-animation.
    }
    // A new game on the same folder: its balances can only come from what the first run had stored
    // before it was cut short.
    GameRun again(data.path());
    PayStars(kStarsPerLevel);
    ASSERT_TRUE(again.RunUntilLevelShown());
    PlayerData& player = *again.session.playerData();
    EXPECT_EQ(player.Coins(), coins + kCollected);
    EXPECT_EQ(player.Stars(), stars + kStarsPerLevel);

    // The same level again: its coins again, no stars.
    again.game().SwitchToLevel(kFirstLevel, false);
    // The state alone is not enough: the entry into the view and the build must also be over
    // before Win cuts the ramp.
    ASSERT_TRUE(again.RunUntil([&again] {
        return UIManager::state == GameState::gameView && !UIManager::IsEnteringGameView() &&
               !again.game().buildRunning;
    }));
    ASSERT_EQ(again.game().levelData->level_id, kFirstLevel);
    ASSERT_NO_FATAL_FAILURE(Win(again, 3));
    EXPECT_EQ(player.Stars(), stars + kStarsPerLevel);
    // Starting from 10 coins, the first win makes 17 and the replay 20, while the stars stay where
    // the first win left them.
    EXPECT_EQ(player.Coins(), coins + kCollected + 3);
    EXPECT_EQ(Complete().starsLabel->text, "0");
    EXPECT_EQ(Complete().starsPaid, 0);
}

TEST(LevelResult, ADoubleTapOnContinueMovesOnOneLevel) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Win(run, kCollected));
    Frames(run, 1);
    engine::ui::Button& next = *Complete().continueButton;
    ASSERT_TRUE(LevelCompleteView::IsPlain(next));
    // No frame runs between the two clicks, so the second arrives before the game has had a frame
    // to move on.
    next.Click();
    next.Click();
    ASSERT_TRUE(run.RunUntilLevelShown());
    // Ten more frames give a second move the time to show up in the level id.
    Frames(run, 10);
    EXPECT_EQ(run.game().levelData->level_id, kSecondLevel);
    EXPECT_EQ(log.Count("from Level Finished"), 1) << "the level is reported finished once";
}

TEST(LevelResult, ADoubleTapOnCaveLeavesOnce) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_NO_FATAL_FAILURE(run.ReadTutorialDialog());
    // The flag is set directly instead of playing the tutorial through, and before the win, so the
    // screen opens with the cave button available.
    TutorialManager::instance->isTutorialComplete = true;
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Win(run, 0));
    Frames(run, 1);
    engine::ui::Button& cave = *Complete().caveButton;
    ASSERT_TRUE(LevelCompleteView::IsPlain(cave)) << "open once the tutorial is done";
    cave.Click();
    cave.Click();
    // A tap on the other way out in the same frame must not win over the first choice: the state
    // below has to be the main view.
    Complete().continueButton->Click();
    Frames(run, 5);
    EXPECT_EQ(UIManager::state, GameState::mainView);
    EXPECT_EQ(log.Count("from Level Finished"), 1);
}

TEST(LevelResult, TheBoosterReportsAndPaysTheMultiplierTheCursorLandedOn) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_NO_FATAL_FAILURE(Win(run, 5));
    PlayerData& player = *run.session.playerData();
    const int before = player.Coins();
    LevelCompleteView& view = Complete();
    view.SetMultiplier(2); // what the badge showed when the screen opened
    // The cursor's value differs from the badge's on purpose: 5 coins times 4 pay 20, where the
    // badge's 2 would pay 10. The 20 come on top of the 5 that the win has already stored.
    view.adBoosterMinigame->multipler = 4;
    testsupport::LogCapture log;
    view.RewardedVideoToUnlockStageCompleted(true);
    EXPECT_EQ(player.Coins(), before + 20) << "stored at the claim, before the count";
    EXPECT_EQ(log.Count("Reward claimed: Coins x20 from Rewarded Video"), 1);
    // A second answer of the same video pays nothing more.
    view.RewardedVideoToUnlockStageCompleted(true);
    // Lets the count on the label run out, so that its final text can be compared.
    Frames(run, 90);
    EXPECT_EQ(player.Coins(), before + 20);
    EXPECT_EQ(view.coinsLabel->text, "+20");
}

TEST(LevelResult, TheGameOverScreenSaysWhatKilledTheMiner) {
    const struct {
        DeathCause cause;
        const char* says; // empty: no line
    } cases[] = {{DeathCause::Lava, "The miner touched lava"},
                 {DeathCause::Blast, "The miner was caught in a blast"},
                 {DeathCause::Unknown, ""}};
    // Each cause gets a fresh folder and game, so every round starts in the first level with a
    // living miner.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        testsupport::TempDir data;
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntilLevelShown());
        ASSERT_TRUE(run.ReadTutorialDialog());
        run.Touch(run.engine.input().screenSize * 0.5f);
        MinerScript& miner = *run.game().minerList.front();
        // The call without an argument covers the case where no cause is given.
        if (c.cause == DeathCause::Unknown)
            miner.StartDead();
        else
            miner.StartDead(c.cause);
        ASSERT_EQ(UIManager::state, GameState::gameOverView);
        GameOverView& lost = *GameOverView::instance;
        // The state changes at the death itself, but the screen becomes active later, so its label
        // is read only after this wait.
        ASSERT_TRUE(run.RunUntil([&lost] { return lost.isActive; }, 120));
        // An empty text in the table means that the label's object must be switched off, not
        // merely blank.
        EXPECT_EQ(lost.causeLabel->gameObject().activeSelf(), *c.says != '\0');
        if (*c.says) EXPECT_EQ(lost.causeLabel->text, c.says);
        run.Tap("Button Restart");
        ASSERT_TRUE(run.RunUntilLevelShown());
        EXPECT_EQ(run.game().levelData->level_id, kFirstLevel);
    }
}

TEST(LevelResult, TheSkipOfferIsLockedUntilTheFirstMineIsDoneEvenOnAThinDatabase) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_TRUE(run.ReadTutorialDialog());
    GameOverView& lost = *GameOverView::instance;
    // Has the screen work out its offer afresh, then returns whether the button can be pressed and
    // whether the lock is shown. The two must be opposites.
    const auto offer = [&lost] {
        lost.ShowSkipLevel();
        return std::pair{lost.skipLevelButton->interactable(), lost.skipButtonLock->activeSelf()};
    };
    EXPECT_EQ(offer(), std::pair(false, true)) << "a new player has not solved the first mine";
    TutorialManager::instance->isTutorialComplete = true;
    EXPECT_EQ(offer(), std::pair(true, false));
    TutorialManager::instance->isTutorialComplete = false;
    // Without the main map's stages there is no gate to wait for.
    LocalDB& db = *run.session.localDB();
    // Done with the tutorial flag back at false, so only the missing levels can be what opens the
    // offer.
    LocalDB::ExecuteNonQuery(db.ContentConnection(), "DELETE FROM main.Level");
    EXPECT_EQ(offer(), std::pair(true, false));
}

TEST(LevelResult, AFirstWinOfAStagesLastLevelOpensThePickerAtTheNextStage) {
    constexpr int kLastOfFirstStage = 1050;
    constexpr int kSecondStage = 107;
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_TRUE(run.ReadTutorialDialog());
    std::map<TaskTypeEnum, int> tasks;
    // The callback refers to the local map, so it is unsubscribed before the test ends.
    const auto token = TaskTracker::UpdateTracker.Subscribe([&tasks](TaskTypeEnum type, int n) { tasks[type] += n; });
    run.game().SwitchToLevel(kLastOfFirstStage, false);
    ASSERT_TRUE(run.RunUntil([&run] {
        return UIManager::state == GameState::gameView && !UIManager::IsEnteringGameView() &&
               !run.game().buildRunning && run.game().levelData->level_id == kLastOfFirstStage;
    }));
    // What each miner's exit walk reports at its end.
    for (const auto& miner : run.game().minerList) run.game().MinerDidExit(*miner);
    ASSERT_TRUE(Won());
    // A task that was never reported reads as 0 here, and one reported twice as 2, so both fail.
    EXPECT_EQ(tasks[TaskTypeEnum::CompleteMine], 1);
    EXPECT_EQ(tasks[TaskTypeEnum::CompleteLevels], 1);
    EXPECT_TRUE(Complete().unlockStage);
    EXPECT_EQ(Complete().continueButtonLabel->text, "Continue");
    Frames(run, 1);
    Complete().continueButton->Click();
    ASSERT_TRUE(run.RunUntil([] { return UIManager::state == GameState::stageView; }, 10));
    Frames(run, 2);
    EXPECT_EQ(StageView::scrolledToStage, kSecondStage);
    ASSERT_NE(MainView::instance, nullptr);
    EXPECT_TRUE(MainView::instance->dontDisplayTaskUnlockPopup) << "no task popup over the picker";
    EXPECT_FALSE(Complete().isActive);
    TaskTracker::UpdateTracker.Unsubscribe(token);
}

TEST(LevelResult, TheBoosterBandsPickTheMultiplier) {
    // The samples give 5 below 120 degrees, 4 from 120, 3 from 180 and 2 above 240. At exactly 240
    // the previous multiplier stays: after 4 it is 4, after 3 it is 3.
    const struct {
        float angle;
        int previous, expected;
    } cases[] = {{80.0f, 2, 5},  {119.9f, 2, 5}, {120.0f, 5, 4}, {179.9f, 5, 4}, {180.0f, 2, 3},
                 {239.9f, 2, 3}, {240.0f, 4, 4}, {240.0f, 3, 3}, {240.1f, 5, 2}, {280.0f, 5, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(AdBoosterMinigame::MultiplierAt(c.angle, c.previous), c.expected)
            << c.angle << " after x" << c.previous;
}
