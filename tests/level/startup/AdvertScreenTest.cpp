/*
 * Runs the started game against a simulated ad network and checks what adverts and the consent
 * dialog do to play. The fixture brings the game to an unpaused level with both kinds of advert
 * loaded; a test then opens a screen, runs a few frames, looks at the placeholder and the pause,
 * and closes the screen by waiting or tapping. The AdvertStart tests start their own runs instead,
 * to follow the mediation key from the settings to the network and to search the logs for it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/GameGlobals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/Glimmerjay.h"
#include "platform/Log.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "screens/AdPlaceholderView.h"
#include "screens/ConsentDialogView.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

namespace {

// A started game playing its second level, its ad network's units loaded.
class AdvertScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.RunUntilLevelShown());
        // The first level waits for the player's first touch: play on the next.
        UIManager::NextLevelTapped();
        // The wait includes the pause because the tests read Paused() as the sign that an advert
        // holds the level. A level already standing still would make that check pass without an
        // advert.
        ASSERT_TRUE(run.RunUntil(
            [this] { return UIManager::state == GameState::gameView && !run.game().buildRunning && !Paused(); }));
        // Three seconds are 180 frames of a 60th, so an advert ends by itself within the 240
        // frames the tests allow for it.
        network().showSeconds = 3.0;
        GJAdsManager& ads = *GJAdsManager::instance;
        ads.RequestInterstitial();
        ads.RequestRV();
        ASSERT_TRUE(
            run.RunUntil([&] { return ads.IsSdkInterstitialAvailable() && ads.IsRewardedVideoAvailableSdk(); }, 10));
    }
    platform::SimulatedAdMediation& network() { return run.session.cloud().ads; }
    bool Placeholder() const { return AdPlaceholderView::instance && AdPlaceholderView::instance->isActive; }
    bool Paused() { return run.game().physicsPaused; }
    // Rows of buttons are laid out when the canvas is drawn or touched.
    void Tap(const std::string& name) {
        // The tap aims at the centre of the widget's rectangle, so the layout has to be current
        // before that is read. A name that is not shown skips this step and is reported by run.Tap
        // through ScreenRect.
        if (engine::GameObject* o = run.FindShown(name))
            o->GetComponent<engine::ui::RectTransform>()->canvas()->UpdateLayout();
        run.Tap(name);
    }

    // Declared before run, which is built on its path; members are destroyed in reverse, so the
    // folder outlives the game that uses it.
    testsupport::TempDir data;
    GameRun run{data.path()};
};

TEST_F(AdvertScreens, ARewardedAdvertShowsWhatItEarnsHoldsTheLevelAndRewardsOnceWhenItEnds) {
    // Two counters, not one flag: a second reward, or a refusal following the reward, would show
    // up as well.
    int rewarded = 0, notRewarded = 0;
    Glimmerjay::ShowRewardedVideo([&](bool r) { ++(r ? rewarded : notRewarded); }, "level_skipped",
                                  std::string(GameGlobals::REWARDED_SKIP_BUTTON));
    // A condition that never holds makes RunUntil a plain wait of exactly the given number of
    // frames, here two. Its result is then false and is ignored.
    run.RunUntil([] { return false; }, 2);
    ASSERT_TRUE(Placeholder());
    EXPECT_EQ(AdPlaceholderView::instance->rewardLabel->text, "Watch to the end to earn:\nSkip this level");
    EXPECT_NE(run.FindShown("AdCloseButton"), nullptr);
    EXPECT_TRUE(Paused()) << "the level stands still under the advert";
    EXPECT_TRUE(run.RunUntil([this] { return !Placeholder(); }, 4 * 60));
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(notRewarded, 0);
    run.RunUntil([] { return false; }, 2);
    EXPECT_FALSE(Paused()) << "play resumes once it closed";
    EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST_F(AdvertScreens, ARewardedAdvertClosedEarlyEarnsNothingAndPlayResumes) {
    // Empty until the callback runs, which keeps "not answered yet" apart from an answer of false.
    std::optional<bool> answer;
    Glimmerjay::ShowRewardedVideo([&](bool r) { answer = r; }, "GET_SOLUTIONS_REWARD",
                                  std::string(GameGlobals::GET_SOLUTIONS_BUTTON));
    // Thirty frames are half a second of a three-second advert, so it is still running when the
    // close button is tapped.
    run.RunUntil([] { return false; }, 30);
    ASSERT_TRUE(Placeholder());
    Tap("AdCloseButton");
    EXPECT_FALSE(Placeholder());
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    run.RunUntil([] { return false; }, 2);
    EXPECT_FALSE(Paused());
}

TEST_F(AdvertScreens, TheInterstitialBetweenLevelsCoversTheNextLevelUntilItCloses) {
    run.session.preferences().SetInt("ad_first_account_done", 1);
    GJAdsManager& ads = *GJAdsManager::instance;
    ads.levelAdCooldownCount = 0; // the first end-of-level decision of a run may show one
    // Read before the tap: the later comparison shows that the player has already moved to the
    // next level while the advert still covers it.
    const int before = run.session.playerData()->level_id;
    ASSERT_TRUE(ads.canShowInterstitialForLevelCompleted());
    UIManager::NextLevelTapped();
    run.RunUntil([] { return false; }, 5);
    ASSERT_TRUE(Placeholder());
    EXPECT_EQ(AdPlaceholderView::instance->rewardLabel->text, "The game goes on after this advert");
    EXPECT_NE(run.session.playerData()->level_id, before);
    EXPECT_TRUE(Paused()) << "the next level waits behind the advert";
    EXPECT_TRUE(ads.IsInterstitialVisible);
    EXPECT_TRUE(run.RunUntil([this] { return !Placeholder(); }, 4 * 60));
    run.RunUntil([] { return false; }, 2);
    EXPECT_FALSE(ads.IsInterstitialVisible);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST_F(AdvertScreens, TheConsentDialogKeepsThePlayersAnswerAndTellsTheCallerItClosed) {
    // A count, so that the second dialog, opened with an empty callback, can be seen not to call
    // the first caller again: it stays at 1 to the end.
    int closed = 0;
    Glimmerjay::ShowGDPRSettings([&] { ++closed; });
    run.RunUntil([] { return false; }, 2);
    ASSERT_TRUE(ConsentDialogView::instance && ConsentDialogView::instance->isActive);
    EXPECT_EQ(closed, 0) << "it waits for the answer";
    Tap("AcceptButton");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(network().consent);
    EXPECT_FALSE(ConsentDialogView::instance->isActive);
    Glimmerjay::ShowGDPRSettings({});
    run.RunUntil([] { return false; }, 2);
    Tap("DeclineButton");
    EXPECT_FALSE(network().consent);
    EXPECT_EQ(closed, 1);
}

TEST(AdvertStart, TheAdNetworksKeyIsInNoLogAndNoRecordedCall) {
    std::string logged;
    const auto previous = platform::Log::SetSink(
        [&logged](platform::LogLevel, std::string_view line) { logged.append(line).push_back('\n'); });
    testsupport::TempDir data;
    {
        // The inner block ends the run before the searches, so lines logged while the game shuts
        // down are covered too.
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntilLevelShown());
        ASSERT_TRUE(run.session.cloud().ads.IsInitialised());
    }
    platform::Log::SetSink(previous);
    const std::string key(GameGlobals::MaxSdkKey);
    EXPECT_EQ(logged.find(key), std::string::npos);
    std::ifstream calls(data.path() / GameSession::serviceLogFile);
    const std::string recorded((std::istreambuf_iterator<char>(calls)), std::istreambuf_iterator<char>());
    // A missing or empty file would also contain no key. Finding the recorded start first proves
    // that the next check searches a real record.
    EXPECT_NE(recorded.find("Initialise"), std::string::npos) << "the network's start is recorded";
    EXPECT_EQ(recorded.find(key), std::string::npos);
}

TEST(AdvertStart, TheMediationKeyIsASettingWithTheBuiltInKeyAsItsDefault) {
    for (const char* given : {"", "key-from-the-deployment"}) {
        // The variable has to be in place before the run starts, since the network takes its key
        // during the start. With no value given it is not set, and the built-in key is expected.
        if (*given) setenv("SANDPATH_AD_SDK_KEY", given, 1);
        testsupport::TempDir data;
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntilLevelShown());
        unsetenv("SANDPATH_AD_SDK_KEY");
        EXPECT_EQ(run.session.cloud().ads.sdkKey(), *given ? std::string(given) : std::string(GameGlobals::MaxSdkKey));
    }
}

} // namespace
