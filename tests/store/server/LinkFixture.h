#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/http/ScriptedHttpClient.h"
#include "store/PlayerData.h"
#include "store/ServerLink.h"
#include "support/FixtureServer.h"
#include "tests/store/db/StoreFixture.h"

// A store in a fresh data folder, its player data, and the server link
// against the fixture server on loopback (or a scripted client). The frame
// clock is the test's own: Pump moves it on 0.05 s per loop.
class LinkFixture : public StoreFixture {
protected:
    // A link to the fixture server.
    void Connect(const std::string& url = {});
    // A link whose every request `handler` answers (no network).
    platform::ScriptedHttpClient& ConnectScripted(platform::ScriptedHttpClient::Handler handler);

    // Runs frames until `done` holds (or the real-time limit passes).
    bool Pump(const std::function<bool()>& done, double realSeconds = 20.0);
    // Runs frames until no post is in flight and no retry waits.
    void Settle() {
        Pump([&] { return link->connection().InFlight() == 0 && link->connection().timer().Waiting() == 0; });
    }

    testsupport::FixtureServer server;
    // The store detaches from the player's data when it goes, and the link
    // calls into both: they go in this order, link first.
    std::unique_ptr<PlayerData> player;
    std::unique_ptr<LocalDB> db;
    std::unique_ptr<ServerLink> link;
    ServerLinkHooks hooks;
    double now = 0.0;

    // The store and player data, without a link yet.
    void Open();
};
