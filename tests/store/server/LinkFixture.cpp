/*
 * Builds the store, player data and server link and drives their frames. Both ways to connect open
 * what is not there yet, replace the link and attach it to the store; Pump calls the link, so one
 * of them has to run first.
 */
#include "tests/store/server/LinkFixture.h"

#include <chrono>
#include <thread>

#include "platform/http/CurlHttpClient.h"

void LinkFixture::Open() {
    if (!db) db = Start();
    if (!player) {
        player = std::make_unique<PlayerData>(prefs);
        db->AttachPlayerData(*player);
    }
}

void LinkFixture::Connect(const std::string& url) {
    Open();
    ServerSettings settings;
    settings.server_url = url.empty() ? server.BaseUrl() : url;
    settings.secret = server.key();
    // The old link goes before its successor is built, so the store has one link at a time.
    link.reset();
    link = std::make_unique<ServerLink>(std::make_unique<platform::CurlHttpClient>(), settings, *db, player.get(),
                                        nullptr, hooks);
    db->AttachPlayerData(*player, link.get());
}

platform::ScriptedHttpClient& LinkFixture::ConnectScripted(platform::ScriptedHttpClient::Handler handler) {
    Open();
    ServerSettings settings;
    settings.server_url = "https://game.example/scripts004/";
    auto client = std::make_unique<platform::ScriptedHttpClient>(std::move(handler));
    // Taken before the move; it refers to the link's own client and ends with that link.
    platform::ScriptedHttpClient& http = *client;
    link.reset();
    link = std::make_unique<ServerLink>(std::move(client), settings, *db, player.get(), nullptr, hooks);
    db->AttachPlayerData(*player, link.get());
    return http;
}

bool LinkFixture::Pump(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        now += 0.05;
        link->Update(now);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}
