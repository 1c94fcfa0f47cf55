/*
 * Checks how config values travel from built-in defaults through a fetch to typed reads, listeners
 * and health events. The fixture hands the handler its defaults and reporter first; a test then
 * scripts a fetch answer and calls InitConfig, and the assertions that follow at once rely on the
 * fetch finishing inside that call. The later tests use no handler object: they drive the client
 * alone with a file source, where fetching and activating are separate steps, and load defaults
 * files from disk.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "store/RemoteConfigHandler.h"
#include "support/TestSupport.h"

namespace {

using Client = platform::RemoteConfigClient;

struct RecordingReporter : RemoteConfigHandler::HealthReporter {
    struct Event {
        std::string configName, errorType, result, retryCount, errorMessage, errorCode;
    };
    std::vector<Event> events;
    std::vector<std::string> nonFatals;
    void Fire_AppRemoteConfigEvent(const std::string& configName, const std::string& errorType,
                                   const std::string& result, const std::string& retryCount,
                                   const std::string& errorMessage, const std::string& errorCode) override {
        events.push_back({configName, errorType, result, retryCount, errorMessage, errorCode});
    }
    void RecordNonFatal(const std::string& message) override { nonFatals.push_back(message); }
};

// Both fields start at 1, which lets ProductOverride tell a product left as passed in (1 and 1)
// from one overwritten by the "0_0" default (0 and 0).
struct Product {
    int solutions = 1;
    int tier = 1;
};

Client::ScriptedFetch Completed(std::map<std::string, std::string> values) {
    Client::ScriptedFetch fetch;
    fetch.values = std::move(values);
    return fetch;
}

// The status is Failure for every task outcome passed in. Values may come along so that a test can
// prove they are ignored.
Client::ScriptedFetch Failed(Client::TaskOutcome outcome, Client::FetchFailureReason reason,
                             std::map<std::string, std::string> values = {}) {
    Client::ScriptedFetch fetch;
    fetch.outcome = outcome;
    fetch.status = Client::LastFetchStatus::Failure;
    fetch.reason = reason;
    fetch.values = std::move(values);
    return fetch;
}

// The task completes while the status is a failure, so the handler has to look at both: the health
// event then says errorType "none" but result "fail".
Client::ScriptedFetch Throttled(std::string until) {
    auto fetch = Failed(Client::TaskOutcome::Completed, Client::FetchFailureReason::Throttled);
    fetch.throttledEndTime = std::move(until);
    return fetch;
}

// A handler on its own object (not through Instance(), whose end is final for
// the process), with small defaults and a scripted service.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler = engine.scene().CreateObject("RemoteConfig")->AddComponent<RemoteConfigHandler>();
        handler->SetDefaults({{"config_name", "base"},
                              {"ad_between", "3"},
                              {"miner_speed", "1.5"},
                              {"has_dailyr", "true"},
                              {"flag_one", "false"},
                              {"pack5", "0_0"},
                              {"pack6", "0_0"}});
        handler->SetHealthReporter(&reporter);
    }

    // The answer is scripted before InitConfig because that call starts the fetch. Use it once per
    // handler: a repeated InitConfig fetches nothing more.
    void Fetch(Client::ScriptedFetch fetch) {
        handler->client().Script(std::move(fetch));
        handler->InitConfig();
    }

    engine::Engine engine;
    RemoteConfigHandler* handler = nullptr;
    RecordingReporter reporter;
};

TEST_F(RemoteConfigTest, BeforeInitReadsConvertTheDefaults) {
    EXPECT_EQ(handler->GetValue<int>("ad_between"), 3);
    EXPECT_EQ(handler->GetValue<float>("miner_speed"), 1.5f);
    EXPECT_TRUE(handler->GetValue<bool>("has_dailyr"));
    // A key without a value reads as its own name when text is asked for and as 0 when an int is,
    // so a caller cannot tell that 0 from a configured one.
    EXPECT_EQ(handler->GetValue<std::string>("unknown_key"), "unknown_key");
    EXPECT_EQ(handler->GetValue<int>("unknown_key"), 0);
    EXPECT_FALSE(handler->IsRemoteResponseRecieved());
}

TEST_F(RemoteConfigTest, TypedReadsOfFetchedValues) {
    Fetch(Completed({{"ad_between", "5"},
                     {"miner_speed", "2.25"},
                     {"has_dailyr", "TRUE"},
                     {"flag_one", "1"},
                     {"comma", "0,5"},
                     {"config_name", "spring"}}));
    EXPECT_EQ(handler->GetValue<int>("ad_between"), 5);
    EXPECT_EQ(handler->GetValue<float>("miner_speed"), 2.25f);
    EXPECT_TRUE(handler->GetValue<bool>("has_dailyr"));
    EXPECT_FALSE(handler->GetValue<bool>("flag_one")); // "1" is no flag: the default
    // A comma is no decimal point here: "0,5" gives neither 0.5 nor 5. The key has no default
    // either, so the read ends at 0.
    EXPECT_EQ(handler->GetValue<float>("comma"), 0.0f);
    // Capturing starts only now, so the count of 2 below belongs to the two reads of "nowhere",
    // one log line each.
    testsupport::LogCapture log;
    EXPECT_EQ(handler->GetValue<int>("nowhere"), 0);
    EXPECT_EQ(handler->GetValue<std::string>("nowhere"), "nowhere");
    EXPECT_EQ(log.Count(":: FirebaseRemoteConfig :: value for key nowhere not found on remote."), 2);
}

TEST_F(RemoteConfigTest, ListenersRunInOrderOncePerRegistration) {
    std::vector<std::string> calls;
    handler->RegisterListener([&](const auto&) { calls.push_back("A"); });
    handler->RegisterListener([&](const auto&) { calls.push_back("B"); });
    // The same callable is registered twice on purpose: registrations are not merged, so "C=7"
    // appears twice in the list.
    const auto twice = [&](const RemoteConfigHandler::RemoteConfigCallback& answer) {
        calls.push_back("C=" + answer.Response.at("ad_between"));
    };
    handler->RegisterListener(twice);
    // Registered between the two others and then removed by its handle, which shows that removal
    // takes out that one entry and keeps the order of the rest.
    const auto removed = handler->RegisterListener([&](const auto&) { calls.push_back("gone"); });
    handler->RegisterListener(twice);
    handler->DeRegisterListener(removed);
    std::string loading;
    handler->SetLoadingTextHandler([&](std::string_view text) { loading = text; });

    Fetch(Completed({{"ad_between", "7"}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C=7", "C=7"}));
    EXPECT_EQ(loading, "Polishing diamonds");
    EXPECT_TRUE(handler->IsRemoteResponseRecieved());
    EXPECT_EQ(handler->RemoteConfigData().Response.at("ad_between"), "7");

    handler->InitConfig(); // one fetch per run
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(RemoteConfigTest, HealthEventReportsTheFetchOutcome) {
    struct Case {
        const char* name;
        Client::ScriptedFetch fetch;
        const char* errorType;
        const char* result;
        const char* errorMessage;
        std::size_t nonFatals;
    };
    // errorType follows the task outcome, while result also needs a good fetch status. The message
    // is lower-case "none" on success but the reason's name, "None", for a cancelled fetch. A
    // faulted task records two non-fatals, the other failures one.
    const std::vector<Case> cases = {
        {"completed", Completed({{"config_name", "spring"}}), "none", "success", "none", 0},
        {"cancelled", Failed(Client::TaskOutcome::Cancelled, Client::FetchFailureReason::None), "cancelled", "fail",
         "None", 1},
        {"faulted", Failed(Client::TaskOutcome::Faulted, Client::FetchFailureReason::Error), "faulted", "fail", "Error",
         2},
        {"throttled", Throttled("2030-01-01 00:00:00"), "none", "fail", "Throttled", 1},
    };
    for (const auto& c : cases) {
        engine::Engine local;
        auto* h = local.scene().CreateObject("rc")->AddComponent<RemoteConfigHandler>();
        h->SetDefaults({{"config_name", "base"}});
        RecordingReporter recorder;
        h->SetHealthReporter(&recorder);
        bool answered = false;
        h->RegisterListener([&](const auto&) { answered = true; });
        h->client().Script(c.fetch);
        h->InitConfig();
        EXPECT_TRUE(answered) << c.name; // every outcome still answers
        ASSERT_EQ(recorder.events.size(), 1u) << c.name;
        const auto& e = recorder.events[0];
        EXPECT_EQ(e.errorType, c.errorType) << c.name;
        EXPECT_EQ(e.result, c.result) << c.name;
        EXPECT_EQ(e.errorMessage, c.errorMessage) << c.name;
        EXPECT_EQ(e.retryCount, "1") << c.name;
        EXPECT_EQ(e.errorCode, "none") << c.name;
        EXPECT_EQ(recorder.nonFatals.size(), c.nonFatals) << c.name;
    }
}

TEST_F(RemoteConfigTest, FailedFetchAnswersWithTheDefaults) {
    // The failed fetch carries 9 for ad_between, yet both the typed read and the response map give
    // the default 3.
    Fetch(Failed(Client::TaskOutcome::Faulted, Client::FetchFailureReason::Error, {{"ad_between", "9"}}));
    EXPECT_EQ(handler->GetValue<int>("ad_between"), 3);
    EXPECT_EQ(handler->RemoteConfigData().Response.at("ad_between"), "3");
}

TEST_F(RemoteConfigTest, ProductOverride) {
    // "5_2" splits at the underscore into 5 solutions and tier 2. pack9 is well formed too, but
    // with no default of its own it cannot replace the product passed in.
    Fetch(Completed({{"pack5", "5_2"}, {"pack6", "7"}, {"pack9", "4_4"}}));
    const Product five = handler->GetProduct("pack5", Product{});
    EXPECT_EQ(five.solutions, 5);
    EXPECT_EQ(five.tier, 2);
    const Product six = handler->GetProduct("pack6", Product{}); // no "_": only the default applies
    EXPECT_EQ(six.solutions, 0);
    EXPECT_EQ(six.tier, 0);
    const Product nine = handler->GetProduct("pack9", Product{}); // not in the defaults: the stored row
    EXPECT_EQ(nine.solutions, 1);
    EXPECT_EQ(nine.tier, 1);
}

TEST(RemoteConfigClientTest, FetchesAFileAndFailsWithoutASource) {
    testsupport::TempDir dir;
    { std::ofstream(dir / "remote.json") << R"({"ad_between":"4","miner_speed":1.25,"has_dailyr":true})"; }
    // The stream above is a temporary that closes at the end of its statement, so the file is
    // complete before the client opens it.
    Client client;
    client.SetDefaultsAsync({{"ad_between", "3"}, {"other", "x"}}, nullptr);
    client.SetSource("file://" + (dir / "remote.json").string());
    Client::TaskOutcome outcome = Client::TaskOutcome::Cancelled;
    client.FetchAsync(0, [&](Client::TaskOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, Client::TaskOutcome::Completed);
    EXPECT_EQ(client.GetValue("ad_between"), "3"); // not active before activation
    client.ActivateAsync(nullptr);
    EXPECT_EQ(client.GetValue("ad_between"), "4");
    EXPECT_EQ(client.GetValue("miner_speed"), "1.25");
    EXPECT_EQ(client.GetValue("has_dailyr"), "true");
    EXPECT_EQ(client.GetValue("other"), "x");

    Client offline;
    testsupport::LogCapture log;
    // outcome still holds Completed from the first client, so Faulted proves that this callback
    // ran.
    offline.FetchAsync(0, [&](Client::TaskOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, Client::TaskOutcome::Faulted);
    EXPECT_EQ(offline.Info().reason, Client::FetchFailureReason::Error);
}

TEST(RemoteConfigDefaultsTest, ShippedDefaultsConvertToTheirTypes) {
    const auto defaults =
        RemoteConfigHandler::LoadDefaults(testsupport::SourceDir() / "content" / "remote_config_defaults.json");
    ASSERT_FALSE(defaults.empty());
    // at() throws for an absent key, so a default dropped from the shipped file fails the test as
    // well.
    for (const char* key : {"activate_task_system", "has_dailyr", "ad_between", "restartsToSkip", "cave_meta_delay"})
        EXPECT_TRUE(NumberText::ParseInt(defaults.at(key))) << key;
    EXPECT_TRUE(NumberText::ParseFloat(defaults.at("miner_speed")));
    EXPECT_TRUE(defaults.count("config_name"));
}

TEST(RemoteConfigDefaultsTest, BrokenDefaultsAreLoggedAndEmpty) {
    testsupport::TempDir dir;
    { std::ofstream(dir / "bad.json") << R"({"a":)"; }
    testsupport::LogCapture log;
    // A file cut off in mid-object and one that does not exist end alike: an empty map and one log
    // line each, hence the count of 2.
    EXPECT_TRUE(RemoteConfigHandler::LoadDefaults(dir / "bad.json").empty());
    EXPECT_TRUE(RemoteConfigHandler::LoadDefaults(dir / "missing.json").empty());
    EXPECT_EQ(log.Count(":: RemoteConfigHandler ::"), 2);
}

} // namespace
