#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace testsupport {

// The fixture game server (tests/server/fixture_server.py) on a free
// loopback port, for as long as the object lives.
class FixtureServer {
public:
    static constexpr const char* testKey = "0123456789abcdef0123456789abcdef";

    explicit FixtureServer(std::string key = testKey);
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/scripts004/"
    std::string BaseUrl() const;
    const std::string& key() const { return key_; }

    // Replies of `script` (all scripts when empty): "ok", "500", "close",
    // "not_json", "error-1000", "status0", "delay" (then `seconds`).
    void SetMode(const std::string& mode, const std::string& script = "", double seconds = 0.0);
    // Content handed out by the syncs ("levels", "stages", "solutions", "products").
    void Put(const std::string& kind, const nlohmann::json& items);
    // Sets members of a stored user (made when missing).
    void SetUser(const std::string& userId, const nlohmann::json& members);
    void ClearLog();
    // Every request so far: {script, content_type, checksum, checksum_ok, checksum_text, fields, body}.
    nlohmann::json Requests() const;
    nlohmann::json Requests(const std::string& script) const;

    // A free loopback port with nothing listening on it.
    static int ClosedPort();

private:
    nlohmann::json Call(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) const;

    std::string key_;
    TempDir dir_;
    int pid_ = -1;
    int port_ = 0;
};

} // namespace testsupport
