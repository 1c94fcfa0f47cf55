/*
 * Follows the service family from its first frame to activation, with and without a network, and
 * then the work that depends on it: the push token and messages, the start of attribution, delayed
 * relays, the frame-rate report and the server log. Waits are given as frame counts, 60 to the
 * second, usually with a few frames to spare on either side of the limit. Tests that look at the
 * start-up itself run frames directly, since Activate clears the log.
 */
#include <chrono>
#include <fstream>

#include "core/SaveLoadUtil.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/PushMessageHandler.h"
#include "platform/http/ScriptedHttpClient.h"
#include "store/LocalDB.h"
#include "store/server/ServerConnection.h"
#include "support/TestSupport.h"
#include "tests/monetisation/AnalyticsFixture.h"

namespace {

using namespace std::chrono_literals;

// Calls made before activation reach attribution but not analytics. Activate empties the log, so
// the last list holds just what was sent after it.
TEST_F(Analytics, NothingReachesTheAnalyticsClientBeforeActivation) {
    hub->ScreenViewed("loading");
    hub->OnLevelStarted({1, 1, 1});
    hub->fireAttributionEvent("app_open");
    EXPECT_TRUE(Events().empty());
    // Attribution needs no activation.
    EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"stage1_level1", "app_open"}));
    Activate();
    hub->ScreenViewed("main");
    hub->AppResumedEvent();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"screen_view_event", "appResumed"}));
}

TEST_F(Analytics, ActivationShowsItsStepsAndReportsItsTime) {
    std::vector<std::string> texts;
    // The text is copied into a string because the view need not outlive the call. The callback
    // refers to a local, so no frame may run once the test body has ended.
    service->showLoadingText = [&texts](std::string_view t) { texts.emplace_back(t); };
    Frames(5);
    EXPECT_TRUE(CloudService::IsServiceActivated());
    EXPECT_FALSE(CloudService::InternetIsOffline());
    EXPECT_EQ(texts, (std::vector<std::string>{"Waking up the miner", "Cleaning up the cave", "Warming up the lava"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_cloud_login", "app_eng_cloud_init"}));
    EXPECT_EQ(Events()[1]["parameters"][0]["name"], "time_in_ms");
}

TEST_F(Analytics, AReturningPlayerWithoutANetworkPlaysOfflineAfterFiveSeconds) {
    // A stored user id is what makes this a returning player; the next test leaves it out and has
    // to wait newPlayerWait seconds instead.
    prefs.SetString("user_id", "42");
    connectivity.connected = false;
    // 240 frames are 4 seconds, still inside the wait. The 65 that follow bring it to 305, a
    // little over 5 seconds, and the family then counts as activated although it is offline.
    Frames(60 * 4);
    EXPECT_FALSE(CloudService::InternetIsOffline());
    EXPECT_FALSE(CloudService::IsServiceActivated());
    Frames(60 + 5);
    EXPECT_TRUE(CloudService::InternetIsOffline());
    EXPECT_TRUE(CloudService::IsServiceActivated());
}

TEST_F(Analytics, ANewPlayerWithoutANetworkStillStarts) {
    connectivity.connected = false;
    Frames(static_cast<int>(60 * CloudService::newPlayerWait) + 5);
    EXPECT_TRUE(CloudService::InternetIsOffline());
    EXPECT_TRUE(CloudService::IsServiceActivated());
}

// Setup that has finished is not the same as a family that is active: code waiting for the start
// must look at SetupFinished, or a failed check would keep it waiting for ever.
TEST_F(Analytics, AFailedDependencyCheckLeavesTheFamilyInactiveAndSaysWhy) {
    cloud.dependencies.status = platform::DependencyStatus::UnavailableMissing;
    Frames(5);
    EXPECT_TRUE(service->SetupFinished());
    EXPECT_FALSE(CloudService::IsServiceActivated());
    const auto reports = cloud.log.Calls("crash", "RecordException");
    // Asserted rather than expected because the next line reads the first report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0]["message"].get<std::string>().find("UnavailableMissing"), std::string::npos);
    hub->AppResumedEvent();
    EXPECT_TRUE(Events().empty());
}

TEST_F(Analytics, ThePushTokenIsKeptInItsFile) {
    testsupport::TempDir dir;
    service->_messagingTokenFilePath = dir.path();
    Activate();
    Frames(1); // the hub registers its push callbacks once the family is up
    cloud.push.DeliverToken("tok-1");
    EXPECT_EQ(CloudService::MessagingToken(), "tok-1");
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), CloudService::_messagingTokenFileName), "tok-1");
}

TEST_F(Analytics, WithNoDataFolderThePushTokenIsKeptForTheRunOnly) {
    testsupport::TempDir cwd;
    const auto before = std::filesystem::current_path();
    // An empty folder as the current one would show up a token file written to a relative path.
    // The setting holds for the whole process, so it is put back before the checks and later tests
    // start where they should.
    std::filesystem::current_path(cwd.path());
    Activate();
    Frames(1);
    cloud.push.DeliverToken("tok-2");
    std::filesystem::current_path(before);
    EXPECT_EQ(CloudService::MessagingToken(), "tok-2");
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

// Both the key and its value have to match: another key, or the right key with "shop", leaves the
// flag alone. Once set, it stays until it is reset.
TEST_F(Analytics, APushMessageForTheCaveIsKeptUntilTheGameTakesIt) {
    Activate();
    Frames(1);
    cloud.push.DeliverMessage({{"other", "x"}});
    EXPECT_FALSE(hub->ShallSendUserToCave());
    cloud.push.DeliverMessage({{PushMessageHandler::NOTIFICATION_KEY, "shop"}});
    EXPECT_FALSE(hub->ShallSendUserToCave());
    cloud.push.DeliverMessage({{PushMessageHandler::NOTIFICATION_KEY, PushMessageHandler::NOTIFICATION_VALUE}});
    EXPECT_TRUE(hub->ShallSendUserToCave());
    hub->ResetSendUserToCave();
    EXPECT_FALSE(hub->ShallSendUserToCave());
}

TEST_F(Analytics, AttributionStartsWithTheTokenAndOpensTwoSecondsLater) {
    Activate();
    hub->gameStarted = true;
    Frames(1);
    cloud.push.DeliverToken("tok");
    Frames(2);
    EXPECT_EQ(cloud.log.Calls("attribution", "Initialise").size(), 1u);
    // With the 2 frames above, 62 have passed since the token, about 1 second. The 70 after the
    // check make 132, or 2.2 seconds, which is past the delay.
    Frames(60);
    EXPECT_TRUE(AttributionEvents().empty());
    Frames(70);
    EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"app_open"}));
}

TEST_F(Analytics, AdvertRelaysWaitForAUserIdThenTenSeconds) {
    Activate();
    hub->OnAdEventsFired("adLoaded", "rewarded", "unit-1");
    hub->PushOpenedEvent("hello");
    // 610 frames are just over 10 seconds, so the time limit alone can no longer be what holds the
    // advert back.
    Frames(60 * 10 + 10);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"pushOpened"})); // no user id yet: the advert waits
}

TEST_F(Analytics, TheFrameRateReportWaitsForAScreen) {
    Activate();
    Frames(60 * 31);
    EXPECT_TRUE(Events().empty());
    hub->ScreenViewed("game");
    Frames(60 * 31);
    const std::vector<std::string> names = EventNames();
    // Counted by name because the list also holds the screen view that let the report through.
    EXPECT_EQ(std::count(names.begin(), names.end(), "app_framerate"), 1);
}

// Activate is deliberately not called: the request to the server has to go out while the analytics
// log stays empty.
TEST_F(Analytics, CustomEventsReachTheServerLogEvenWhenInactive) {
    auto http = std::make_unique<platform::ScriptedHttpClient>(
        [](const platform::HttpRequest&) { return platform::ScriptedHttpClient::Reply("{\"error\":0}"); });
    // Taken before the pointer is moved into the connection, to read the requests later. The move
    // hands over ownership and leaves the client where it is in memory, so the reference holds as
    // long as the connection keeps it.
    platform::ScriptedHttpClient& client = *http;
    ServerSettings settings;
    settings.server_url = "https://example.invalid/scripts004/";
    ServerConnection server(std::move(http), settings);
    testsupport::TempDir data;
    LocalDBOptions options;
    options.dataFolder = data.path();
    options.preferences = &prefs;
    LocalDB db(options);
    hub->server = &server;
    hub->localDB = &db;
    hub->LogCustomEvent("FS_Shown", "type", "x");
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(client.requests[0].url, "https://example.invalid/scripts004/log_event.php");
    // The parameter goes to the analytics service only, never to the server.
    EXPECT_EQ(client.requests[0].body, "user_id=0&event=FS_Shown&first_app_version=1.2");
    EXPECT_TRUE(Events().empty());
    // The connection and the database are locals, while the hub lives on until the fixture is
    // destroyed, so its pointers to them are cleared first.
    hub->server = nullptr;
    hub->localDB = nullptr;
}

TEST(CrashMetadata, LongValuesAreCutAndReachTheReporter) {
    platform::ServiceCallLog log;
    platform::SimulatedCrashReporter reporter(log);
    CrashMetadata& metadata = CrashMetadata::Instance();
    metadata.reporter = &reporter;
    metadata.SetActiveTasks(std::string(2000, 'x'));
    metadata.SetNoAds(true);
    // The metadata object is shared by the whole process and outlives this reporter, so it must
    // not keep the pointer. The values it has stored can still be read below.
    metadata.reporter = nullptr;
    EXPECT_EQ(metadata.values["ActiveTasks"].size(), CrashMetadata::kMaxValueLength);
    EXPECT_EQ(metadata.values["NoAds"], "true");
    const auto keys = log.Calls("crash", "SetCustomKey");
    ASSERT_EQ(keys.size(), 2u);
    // The 2000 characters are cut to 1024 before the call, so the reporter gets the same shortened
    // text as the stored copy.
    EXPECT_EQ(keys[0]["value"].get<std::string>().size(), 1024u);
}

} // namespace
