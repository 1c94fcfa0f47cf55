#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/http/IHttpClient.h"
#include "store/server/GJPostServer.h"
#include "store/server/GJPostServerNoChksum.h"
#include "store/server/PostContext.h"
#include "store/server/RequestTimer.h"
#include "store/server/ServerSettings.h"

// The game's line to its server: the two senders over one HTTP client, and
// the timer of the commands' retry waits. Update runs once a frame on the
// main thread, so every reply and retry runs there too.
class ServerConnection {
public:
    // Owns the client, so no reply can outlive what it calls back into.
    ServerConnection(std::unique_ptr<platform::IHttpClient> http, ServerSettings settings,
                     IServerReporting* reporting = nullptr);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    const ServerSettings& settings() const { return settings_; }
    // The base address followed by a script path ("signin.php").
    std::string Url(std::string_view script) const { return settings_.server_url + std::string(script); }
    GJPostServer& post() { return post_; }
    GJPostServerNoChksum& plainPost() { return plain_; }
    RequestTimer& timer() { return timer_; }
    IServerReporting* reporting() const { return context_.reporting; }
    platform::IHttpClient& http() { return *http_; }

    // `now`: the frame clock in unscaled seconds.
    void Update(double now);
    // Posts whose replies have not been handled yet.
    int InFlight() const { return *context_.live; }

private:
    std::unique_ptr<platform::IHttpClient> http_;
    ServerSettings settings_;
    PostContext context_;
    GJPostServer post_;
    GJPostServerNoChksum plain_;
    RequestTimer timer_;
};
