/*
 * Checks how an attempt ends: won by exits, lost by a death, or kept open while a solution is
 * recorded. Events are handed straight to the controller, without waiting for miners to walk or
 * coins to be touched. The results are read from UIManager's static state, the fake flow store's
 * list of solved levels and the player's collected value.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "miners/MinerScript.h"
#include "objects/CoinScript.h"
#include "support/TestSupport.h"
#include "tests/level/RuntimeFixture.h"

class RuntimeOutcomes : public ::testing::Test, public RuntimeFixture {};

TEST_F(RuntimeOutcomes, WonAfterTheLastOfThreeMinersExitsAndMonstersDoNotCount) {
    Play(WithMiners(3, 1));
    // The monster is in minerList but not in minersLeft: four entries, three of which must exit.
    ASSERT_EQ(game->minersLeft, 3);
    ASSERT_EQ(game->minerList.size(), 4u);

    game->MinerDidExit(Miner(0));
    game->MinerDidExit(Miner(1));
    EXPECT_EQ(UIManager::state, GameState::gameView);
    game->MinerDidExit(Miner(2));
    EXPECT_EQ(UIManager::state, GameState::levelCompletedView);
    EXPECT_EQ(UIManager::lastCompletedLevel, 1046);
    // The fake store calls its first reported solve a first time, and that answer must reach the
    // UI state.
    EXPECT_TRUE(UIManager::lastCompletedFirstTime);
    EXPECT_EQ(flow.solved, std::vector<int>{1046});
}

TEST_F(RuntimeOutcomes, ExitsOutsideTheGameViewAreIgnored) {
    Play(WithMiners(1, 0));
    // The exit handler goes by the UI state, so changing it alone is enough to have the exit
    // ignored and the count left at 1.
    UIManager::state = GameState::gameOverView;
    game->MinerDidExit(Miner(0));
    EXPECT_EQ(game->minersLeft, 1);
    EXPECT_TRUE(flow.solved.empty());
}

TEST_F(RuntimeOutcomes, MinerDeathLosesAndEndsFastForward) {
    Play(WithMiners(2, 1));
    game->BeginFastForward();
    ASSERT_EQ(engine::Time::timeScale(), 3.0f);

    game->MinerDidDie(Miner(0));
    EXPECT_EQ(UIManager::state, GameState::gameOverView);
    EXPECT_FALSE(game->fastForward);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(view->restartButtonAnimation(), "Alert");
    // The other miner reaching the exit afterwards wins nothing.
    game->MinerDidExit(Miner(1));
    // Two miners were to be saved, so two exits would bring the count to zero. An empty solved
    // list therefore shows that the loss blocks the win, not that an exit was still lacking.
    game->MinerDidExit(Miner(1));
    EXPECT_TRUE(flow.solved.empty());
}

TEST_F(RuntimeOutcomes, CoinsAreCreditedOnlyOnLiveLevelsAndTheLevelIsWonEitherWay) {
    for (LevelState state : {LevelState::Live, LevelState::InReview}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Both rounds share one player, so the first round's coin must not carry over.
        player.collectedValue = 0;
        LevelData data = WithMiners(1, 0);
        data.obstacles.push_back(Make(ObstacleType::GoldCoin, {20.0f, 30.0f}));
        Play(data, 106, state);
        auto* coin = game->obstaclesParent->GetComponentInChildren<CoinScript>();
        ASSERT_NE(coin, nullptr);
        // One slot for the level's one coin, 0 until it is credited.
        ASSERT_EQ(game->goldList, std::vector<int>{0});

        // Collecting succeeds in both states; only the credit in goldList and in the player's
        // value depends on the level being live.
        EXPECT_TRUE(game->CollectGold(*coin));
        const bool live = state == LevelState::Live;
        EXPECT_EQ(game->goldList, std::vector<int>{live ? 1 : 0});
        EXPECT_EQ(player.collectedValue, live ? 1 : 0);

        game->MinerDidExit(Miner(0));
        EXPECT_EQ(UIManager::state, GameState::levelCompletedView);
        // The win left the completed view, so the game view is put back for the next round.
        UIManager::state = GameState::gameView;
    }
}

TEST_F(RuntimeOutcomes, GameIsLostShowsTheTipByTable) {
    // force, stage, level, tip shown
    const std::tuple<bool, int, int, bool> cases[] = {
        {false, 1, 1005, false},   {true, 1, 1005, true},   {false, 1, 1001, true},
        {false, 106, 1046, false}, {true, 106, 1046, true},
    };
    for (const auto& [force, stage, id, shown] : cases) {
        SCOPED_TRACE(testing::Message() << force << " " << stage << " " << id);
        // Each row starts a new attempt, which must also clear what the row before left. Row two
        // shows the tip, for example, and row three expects it hidden before GameIsLost.
        Play(WithMiners(1, 0, id), stage);
        EXPECT_FALSE(GameOverTipScript::IsShown()) << "a new attempt hides the tip";
        EXPECT_EQ(view->restartButtonAnimation(), "Idle");
        game->GameIsLost(force);
        EXPECT_EQ(GameOverTipScript::IsShown(), shown);
        EXPECT_EQ(game->isGameLost, shown);
        EXPECT_EQ(view->restartButtonAnimation(), shown ? "Alert" : "Idle");
        EXPECT_EQ(UIManager::state, GameState::gameView) << "the tip alone does not end the attempt";
    }
}

TEST_F(RuntimeOutcomes, RecordingTurnsEventsIntoSolutionFramesAndTheLastExitWinsNothing) {
    LevelData data = WithMiners(1, 0);
    data.obstacles.push_back(Make(ObstacleType::GoldCoin, {20.0f, 30.0f}));
    Play(data);
    game->isRecordingSolution = true;
    game->CollectGold(*game->obstaclesParent->GetComponentInChildren<CoinScript>());
    // Set by hand because the recorded exit entry carries the miner's state, which is compared
    // below.
    game->minerList.at(0)->state = MinerState::exiting;
    game->MinerDidExit(Miner(0));

    ASSERT_TRUE(game->solution);
    const auto& frames = game->solution->sectionList.back().playbackFrames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].pList.at(0).action, PlaybackAction::Pickup);
    // Positions are recorded in hundredths: the coin's x of 20.0 becomes 2000.
    EXPECT_EQ(frames[0].pList.at(0).x, 2000);
    EXPECT_EQ(frames[1].pList.at(0).action, PlaybackAction::Exit);
    EXPECT_EQ(frames[1].pList.at(0).item, PlaybackItem::miner);
    EXPECT_EQ(frames[1].pList.at(0).minerState, static_cast<int>(MinerState::exiting));
    EXPECT_EQ(frames[0].pList.at(0).minerState, 0) << "obstacles record idle";
    EXPECT_TRUE(flow.solved.empty());
    EXPECT_EQ(UIManager::state, GameState::gameView);
}
