/*
 * Checks the analytics side of a started game through what it leaves behind: the service log in
 * the data folder, the crash report values and the pending request to open the cave. LoggedEvents
 * turns that log into a list of event names in the order written, on which the first test bases
 * its checks of order and number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "monetisation/CloudService.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/GJAnalyticsManager.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"

namespace {

std::vector<std::string> LoggedEvents(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The log holds one JSON value per line, and a line that does not parse throws and fails
        // the test. Calls of other clients are passed over.
        const auto call = nlohmann::json::parse(line);
        if (call["client"] == "analytics" && call["call"] == "LogEvent") names.push_back(call["name"]);
    }
    return names;
}

} // namespace

TEST(AnalyticsStart, TheGameActivatesTheServicesAndWritesItsEventsToTheDataFolder) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    EXPECT_TRUE(CloudService::IsServiceActivated());
    ASSERT_NE(GJAnalyticsManager::instance, nullptr);
    const std::vector<std::string> names = LoggedEvents(data / GameSession::serviceLogFile);
    // A name that is absent gives names.size(), so comparing with that size proves presence.
    // "level_start" needs no such check: it lies before "level_started", which is shown to be in
    // the list.
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    ASSERT_LT(at("app_cloud_login"), static_cast<long>(names.size()));
    EXPECT_LT(at("app_cloud_login"), at("screen_view_event"));
    EXPECT_LT(at("level_start"), at("level_started"));
    EXPECT_LT(at("level_started"), static_cast<long>(names.size()));
    // The player's state follows into the crash reports' keys.
    EXPECT_EQ(CrashMetadata::Instance().values["LevelStart"], "1046");

    run.game().RestartButtonTapped();
    EXPECT_TRUE(run.RunUntilLevelShown());
    // The log is read again because names holds just what had been written before the restart.
    const std::vector<std::string> after = LoggedEvents(data / GameSession::serviceLogFile);
    EXPECT_EQ(std::count(after.begin(), after.end(), "level_restart"), 1);
}

TEST(AnalyticsStart, APushMessageForTheCaveWaitsForTheTutorialsThirdStep) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    run.RunUntil([] { return false; }, 2); // the hub subscribes to messages once the services are up
    run.session.cloud().push.DeliverMessage({{"StateToOpen", "cave"}});
    // A refused switch must leave the request standing, or the message would be lost. Once the
    // tutorial reaches Step4 the same call succeeds and clears it, so the player is sent there
    // once.
    EXPECT_FALSE(run.game().SwitchToCave());
    EXPECT_TRUE(GJAnalyticsManager::instance->ShallSendUserToCave());
    TutorialManager::instance->ForceUpdateFtueLevelTo(FtueStepsEnum::Step4);
    EXPECT_TRUE(run.game().SwitchToCave());
    EXPECT_FALSE(GJAnalyticsManager::instance->ShallSendUserToCave());
}
