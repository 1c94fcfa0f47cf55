#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Where the game server is and the key its checksums use: deployment
// settings, never built in and never logged. Read from, first found wins:
// the command line (address only), the environment (SANDPATH_SERVER_URL,
// SANDPATH_SERVER_KEY), the file "server.json" in the data folder
// ({"server_url": ..., "secret": ..., "connect_timeout": s, "timeout": s}).
// No address: the game plays offline.
struct ServerSettings {
    static constexpr const char* fileName = "server.json";

    std::string server_url; // ends in "/"
    std::string secret;
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;

    bool IsConfigured() const { return !server_url.empty(); }

    using Environment = std::function<std::optional<std::string>(const char*)>;
    static ServerSettings Read(const std::optional<std::string>& commandLineUrl,
                               const std::filesystem::path& dataFolder,
                               const Environment& environment = ProcessEnvironment);
    static std::optional<std::string> ProcessEnvironment(const char* name);
};
