/*
 * Builds an engine in which a hub and a cloud service share one preference store and one set of
 * simulated clients, whose calls the helpers read back from a single log. Tests run frames by hand
 * and move the hub's clock separately, since frames do not advance it. The order of the data
 * members matters: player is built from prefs, and the engine, declared after the clients and
 * preferences, is destroyed before them, while its components still hold pointers into them.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/services/simulated/FixedConnectivity.h"
#include "platform/services/simulated/SimulatedCloudServices.h"
#include "store/PlayerData.h"

// A hub and the service family's start-up in an engine of their own, over
// recording clients. Frames are a 60th of a second.
class AnalyticsWorld {
public:
    static constexpr float frame = 1.0f / 60.0f;

    AnalyticsWorld() {
        hub = engine.scene().CreateObject("GJAnalyticsManager")->AddComponent<GJAnalyticsManager>();
        hub->clients = {&cloud.analytics, &cloud.crash, &cloud.attribution, &cloud.push};
        hub->preferences = &prefs;
        hub->playerData = &player;
        hub->appVersion = "1.2";
        // Reads the clock member at each call, so a test that adds 24h to it moves the hub's day
        // at once.
        hub->now = [this] { return clock; };
        service = engine.scene().CreateObject("CloudService")->AddComponent<CloudService>();
        service->dependencies = &cloud.dependencies;
        service->connectivity = &connectivity;
        service->crash = &cloud.crash;
        service->analytics = &cloud.analytics;
        service->preferences = &prefs;
        service->serverConfigured = true;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(frame);
    }
    // Starts the family and runs until it is activated.
    void Activate() {
        // Ten frames are the limit, so a start that never completes fails the assertion instead of
        // looping for ever. Clearing the log drops the events of the start-up, so a test that
        // checks those has to run the frames itself.
        for (int i = 0; i < 10 && !CloudService::IsServiceActivated(); ++i) Frames(1);
        ASSERT_TRUE(CloudService::IsServiceActivated());
        cloud.log.Clear();
    }
    // The analytics events, name and parameters.
    std::vector<nlohmann::json> Events() const { return cloud.log.Calls("analytics", "LogEvent"); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e["name"]);
        return names;
    }
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> names;
        for (const auto& e : cloud.log.Calls("attribution", "SendEvent")) names.push_back(e["name"]);
        return names;
    }

    std::chrono::system_clock::time_point clock = std::chrono::system_clock::now();
    platform::Preferences prefs;
    PlayerData player{prefs};
    platform::SimulatedCloudServices cloud;
    platform::FixedConnectivity connectivity{true};
    engine::Engine engine;
    GJAnalyticsManager* hub = nullptr;
    CloudService* service = nullptr;
};

class Analytics : public testing::Test, public AnalyticsWorld {};
