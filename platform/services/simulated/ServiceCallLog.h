#pragma once
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// What the simulated outside clients were told, one JSON object per call:
// {"client": ..., "call": ..., ...}. Kept in memory for tests and, when a
// file is given, appended to it one line per call so a developer can watch
// a session's events.
class ServiceCallLog {
public:
    ServiceCallLog() = default;
    explicit ServiceCallLog(std::filesystem::path file) : file_(std::move(file)) {}

    void Record(std::string_view client, std::string_view call, nlohmann::json details = nlohmann::json::object());

    std::vector<nlohmann::json> Calls() const;
    // The calls of one client and kind, in order.
    std::vector<nlohmann::json> Calls(std::string_view client, std::string_view call) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::vector<nlohmann::json> calls_;
};

} // namespace platform
