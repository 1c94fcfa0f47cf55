/*
 * Starts the whole game on an empty data folder and checks what the services around a level report
 * once the first level is shown: remote configuration, timers, adaptive quality and texts. The
 * fixture does the start in SetUp, so its tests each work on a freshly started game of their own.
 * The last test stands outside the fixture because it needs two starts over one folder: it closes
 * the first game, opens a second and compares what both show for the same countdown.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/LocalizationManager.h"
#include "core/camera/OptimizeFPS.h"
#include "engine/render/Light.h"
#include "store/RemoteConfigHandler.h"
#include "tests/level/startup/GameRun.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1, so 0xC8B882 gives 200/255, 184/255 and 130/255, about
// 0.784, 0.722 and 0.510.
glm::vec3 Rgb(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// A new player's first start, offline, on an empty data folder.
class StartupServices : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies may use the running
    // game without checking the start again.
    void SetUp() override { ASSERT_TRUE(run.RunUntilLevelShown()); }

    // Must stay above run: members are built in this order and destroyed in reverse, so the folder
    // exists before the game gets its path and outlives the game.
    testsupport::TempDir data;
    GameRun run{data.path()};
};

TEST_F(StartupServices, TheRemoteConfigurationAnsweredWithItsShippedDefaultsEverywhere) {
    auto* remote = run.engine.scene().FindObjectOfType<RemoteConfigHandler>();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->IsRemoteResponseRecieved());
    // Values only the shipped defaults hold.
    EXPECT_EQ(remote->GetValue<std::string>("config_name"), "default");
    EXPECT_EQ(remote->GetValue<int>("first_stage_id"), 106);
    EXPECT_EQ(run.session.remoteValues().GetValue("first_stage_id"), "106");
    EXPECT_EQ(run.session.remoteValues().GetValue("no_such_key"), "");
    // Compared with the configured value, not a literal, so the check survives a change of the
    // default.
    EXPECT_EQ(run.game().noAdsOffer.nextPoputAfterShownAds, remote->GetValue<int>("no_ads_frequency"));
}

TEST_F(StartupServices, TheClocksRunOnTheDeviceClockAndCountDown) {
    GameManager& game = run.game();
    ASSERT_NE(game.serverTimer, nullptr);
    ASSERT_NE(game.globalTimer, nullptr);
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    EXPECT_LE(std::chrono::abs(game.GetServerTime() - now), std::chrono::seconds(5));

    int finished = 0;
    game.RegisterTimer(
        "probe", [&finished](const std::string&) { ++finished; }, 0, 0, 1);
    game.RegisterTimerForDayChanged("day", [](const std::string&) {});
    EXPECT_TRUE(game.DoesTimerExist("probe"));
    EXPECT_TRUE(game.DoesTimerExist("day"));
    // The wait ends as soon as the callback has run, or after 180 frames; the count below tells a
    // timeout (0) from a finished timer (1).
    run.RunUntil([&finished] { return finished > 0; }, 3 * 60);
    EXPECT_EQ(finished, 1);
    // Shown countdowns are refreshed once a second.
    EXPECT_NE(game.GetTimerWithKey("day"), "00:00:00");
}

TEST_F(StartupServices, TheAdaptiveQualityLightsWhatTheRendererDraws) {
    ASSERT_NE(OptimizeFPS::instance, nullptr);
    // The null renderer is not the capable path.
    EXPECT_EQ(OptimizeFPS::instance->quality, Quality::Low);
    // The engine's number runs against the quality: Low is level 2 here, High is level 0 below.
    EXPECT_EQ(run.engine.graphics().qualityLevel, 2);
    EXPECT_EQ(run.engine.graphics().globalMaximumLOD, 200);
    engine::GameObject* directional = run.engine.scene().FindByName("Directional Light");
    engine::GameObject* top = run.engine.scene().FindByName("TopLight");
    ASSERT_NE(directional, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(directional->activeSelf());
    const glm::vec3 colour = top->GetComponent<engine::Light>()->color;
    const glm::vec3 expected = Rgb(0xC8B882);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(colour[i], expected[i], 1e-5f);
    EXPECT_NEAR(top->transform().eulerAngles().x, 30.0f, 1e-3f);

    OptimizeFPS::instance->UpdateForQuality(Quality::High);
    EXPECT_TRUE(directional->activeSelf());
    EXPECT_EQ(run.engine.graphics().qualityLevel, 0);
}

TEST_F(StartupServices, TextsComeInTheDeviceLanguageWithEnglishBehind) {
    LocalizationManager* texts = LocalizationManager::instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->language, LocalizationManager::GetCurrentDeviceLanguageCode());
    // The shipped table holds English only, so every language falls back to it.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("Help me out "), "Help me out by wiping the sand away!");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no such text"), "!no such text!");
}

} // namespace

namespace {

TEST(StartupClocks, NamedTimersAndTheClockSurviveARestart) {
    testsupport::TempDir data;
    std::string before;
    {
        // This game lives only inside the scope, so whatever the second one knows about the timer
        // must have come through the folder.
        GameRun run(data.path());
        ASSERT_TRUE(run.RunUntilLevelShown());
        run.game().RegisterTimer(
            "probe", [](const std::string&) {}, 1, 0, 0);
        // Shown countdowns are refreshed once a second.
        run.RunUntil([] { return false; }, 2 * 60);
        before = run.game().GetTimerWithKey("probe");
        ASSERT_EQ(before.substr(0, 5), "00:59");
    }
    GameRun again(data.path());
    ASSERT_TRUE(again.RunUntilLevelShown());
    EXPECT_TRUE(again.game().DoesTimerExist("probe"));
    again.RunUntil([] { return false; }, 2 * 60);
    const std::string after = again.game().GetTimerWithKey("probe");
    EXPECT_EQ(after.substr(0, 5), "00:59");
    // Comparing the texts also compares the times, because the fields are zero-padded and of fixed
    // width: "00:59:55" sorts before "00:59:58".
    EXPECT_LE(after, before) << "the countdown went on, it did not start again";
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    EXPECT_LE(std::chrono::abs(again.game().GetServerTime() - now), std::chrono::seconds(5));
}

} // namespace
