/*
 * Takes the running game through its changes of level: switching, winning, restarting and
 * skipping. The fixture offers two levels and records in `flow` what the game asks of its
 * surroundings, such as skipped and unlocked levels. Some changes happen within the call and
 * others wait for frames or a physics step, so what each test runs between the call and its checks
 * is part of the behaviour it fixes. The view state and the advert manager are shared by the whole
 * process and are set back where a test depends on them.
 */
#include <gtest/gtest.h>

#include "monetisation/GJAdsManager.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "screens/NoInternetPopup.h"
#include "screens/StageView.h"
#include "screens/UIManager.h"
#include "support/TestSupport.h"
#include "tests/level/RuntimeFixture.h"

class RuntimeFlows : public ::testing::Test, public RuntimeFixture {
public:
    RuntimeFlows() {
        // The manager is a single instance that outlives each test, so it is reset before use.
        GJAdsManager::Instance().Reset();
        // One miner in the first level and two in the second, so minersLeft tells which of them
        // was built.
        AddLevel(WithMiners(1, 0, 1046));
        AddLevel(WithMiners(2, 0, 1047));
        flow.next[1046] = NextLevelInfo(1047, 106, false);
    }
};

TEST_F(RuntimeFlows, SwitchingLevelsInTheGameViewBuildsOnce) {
    Play(WithMiners(1, 0, 1046));
    // Starts after Play, so that the count below is for the switch alone.
    testsupport::LogCapture log;
    game->SwitchToLevel(1047, false);
    RunFrames(4);
    EXPECT_EQ(log.Count("setupLevel:"), 1);
    EXPECT_EQ(game->levelData->level_id, 1047);
    EXPECT_EQ(game->minersLeft, 2);
    EXPECT_EQ(player.level_id, 1047);
    EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST_F(RuntimeFlows, LevelUpAfterAWinBuildsTheNextLevel) {
    Play(WithMiners(1, 0, 1046));
    // The level's only miner gets out, which wins it.
    game->MinerDidExit(Miner(0));
    ASSERT_EQ(UIManager::state, GameState::levelCompletedView);
    game->LevelUp(false);
    RunFrames(4);
    EXPECT_EQ(UIManager::state, GameState::gameView);
    EXPECT_EQ(game->levelData->level_id, 1047);
    EXPECT_EQ(game->minersLeft, 2);
}

TEST_F(RuntimeFlows, RestartFromGameOverRebuildsTheSameLevelOnce) {
    Play(WithMiners(1, 0, 1046));
    // Losing the only miner ends the game, and the restart begins from there.
    game->MinerDidDie(Miner(0));
    testsupport::LogCapture log;
    game->RestartButtonTapped();
    RunFrames(4);
    EXPECT_EQ(log.Count("setupLevel:"), 1);
    EXPECT_EQ(UIManager::state, GameState::gameView);
    EXPECT_EQ(game->levelData->level_id, 1046);
    EXPECT_EQ(game->minersLeft, 1);
    EXPECT_EQ(game->restarts, 1);
}

TEST_F(RuntimeFlows, ARestartWhileRecordingDiscardsTheRecording) {
    Play(WithMiners(1, 0, 1046));
    game->isRecordingSolution = true;
    game->solution.emplace();
    game->RestartButtonTapped();
    // No frame has run since the tap, so the recording has to be dropped within the call itself.
    EXPECT_FALSE(game->isRecordingSolution);
    EXPECT_FALSE(game->solution);
}

TEST_F(RuntimeFlows, AMissingSolutionIsAskedForOncePerRun) {
    Play(WithMiners(1, 0, 1046));
    game->RestartButtonTapped();
    game->StartLevel(1046);
    // Level 1046 has now been started three times but may appear once in the list; 1047 is a
    // different level and gets its own request.
    game->StartLevel(1047);
    EXPECT_EQ(flow.solutionRequests, (std::vector<int>{1046, 1047}));
}

TEST_F(RuntimeFlows, BothSkipPathsStopAtALockedStage) {
    flow.nextLocked[1046] = NextLevelInfo(1047, 107, false);
    flow.lockedStages = {107};
    // The first path skips at once, the second leaves a pending skip that the physics step carries
    // out. Both have to meet the same lock on stage 107.
    for (bool rewardedNow : {true, false}) {
        SCOPED_TRACE(rewardedNow);
        Play(WithMiners(1, 0, 1046));
        // Static, so it is cleared each round; otherwise the second path could pass on the value
        // left by the first.
        StageView::scrolledToStage = 0;
        if (rewardedNow) {
            game->SkipToNextLevel();
        } else {
            game->SkipLevel();
            engine.FixedStep();
        }
        EXPECT_EQ(UIManager::state, GameState::stageView);
        EXPECT_EQ(StageView::scrolledToStage, 107);
        EXPECT_TRUE(flow.skipped.empty());
        EXPECT_TRUE(flow.unlocked.empty());
        // The state is static too and must not carry the stage view into the next round.
        UIManager::state = GameState::gameView;
    }
}

TEST_F(RuntimeFlows, APendingSkipWaitsForAPhysicsStepInTheGameView) {
    Play(WithMiners(1, 0, 1046));
    game->SkipLevel();
    // With another view open the step leaves the skip pending instead of losing it, and the step
    // after the return carries it out.
    UIManager::state = GameState::shopView;
    engine.FixedStep();
    EXPECT_TRUE(flow.skipped.empty());
    UIManager::state = GameState::gameView;
    engine.FixedStep();
    EXPECT_EQ(flow.skipped, std::vector<int>{1046});
    EXPECT_EQ(flow.unlocked, std::vector<int>{1047});
    EXPECT_EQ(player.level_id, 1047);
    // The flag is cleared, so a later step does not skip another level.
    EXPECT_FALSE(game->skipLevelInNextFrame);
}

TEST_F(RuntimeFlows, SkipButtonNeedsAConnectionAndAnAdvert) {
    Play(WithMiners(1, 0, 1046));
    flow.connected = false;
    auto* ui = engine.scene().FindByName("Canvas")->AddComponent<UIManager>();
    // The manager builds the popup from this template.
    ui->noInternetPopupTemplate = [](engine::GameObject& parent) { return NoInternetPopup::Build(parent); };
    game->SkipButtonTapped();
    EXPECT_TRUE(UIManager::IsNoInternetPopupShown());

    flow.connected = true;
    game->SkipButtonTapped(); // no advert loaded
    EXPECT_EQ(player.level_id, 1046);

    platform::ServiceCallLog calls;
    platform::SimulatedAdMediation network(calls);
    network.Initialise("key", {});
    // The advert takes no time, so it can show in one poll and close in the next.
    network.showSeconds = 0.0;
    auto* ads = game->gameObject().AddComponent<GJAdsManager>();
    ads->mediation = &network;
    // The request comes before the first poll, which then has something to load.
    ads->RequestRV();
    network.Poll(0.0); // the rewarded units load
    game->SkipButtonTapped();
    network.Poll(0.0); // it shows
    network.Poll(0.0); // and closes after its reward
    EXPECT_EQ(GJAdsManager::Instance().currentAdSource, "skip_button");
    // The reward leads to the skip directly; no physics step is run in between.
    EXPECT_EQ(player.level_id, 1047);
    EXPECT_EQ(flow.unlocked, std::vector<int>{1047});
}
