#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Stand-in for the remote-configuration service's client: defaults, one
// fetch from a local JSON file or a URL (an object of key -> value), fetch
// information, activation and reads of the active values as text. It answers
// at once, on the caller's thread, so headless runs need no event loop.
// Tests can script the next fetch's outcome.
class RemoteConfigClient {
public:
    enum class TaskOutcome { Completed, Cancelled, Faulted };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Error, Throttled };

    struct FetchInfo {
        LastFetchStatus status = LastFetchStatus::Pending;
        FetchFailureReason reason = FetchFailureReason::None;
        std::string throttledEndTime;
        std::string fetchTime;
    };

    struct ScriptedFetch {
        TaskOutcome outcome = TaskOutcome::Completed;
        LastFetchStatus status = LastFetchStatus::Success;
        FetchFailureReason reason = FetchFailureReason::None;
        std::string throttledEndTime;
        std::map<std::string, std::string> values; // what the service holds
    };

    // A file path, "file://" path or "http(s)://" address; empty: no service.
    void SetSource(std::string source) { source_ = std::move(source); }
    void Script(ScriptedFetch fetch);

    void SetDefaultsAsync(const std::map<std::string, std::string, std::less<>>& defaults, std::function<void()> done);
    void FetchAsync(int cacheExpirationSeconds, std::function<void(TaskOutcome)> done);
    const FetchInfo& Info() const { return info_; }
    void ActivateAsync(std::function<void()> done);

    std::vector<std::string> Keys() const;
    std::string GetValue(std::string_view key) const;

    static std::string_view ToString(FetchFailureReason reason);

private:
    // The source's values; false with a reason text when it cannot be read.
    bool ReadSource(std::map<std::string, std::string>& values, std::string& problem) const;

    std::string source_;
    bool scripted_ = false;
    ScriptedFetch script_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> active_;
    std::map<std::string, std::string> fetched_;
    bool hasFetched_ = false;
    FetchInfo info_;
};

} // namespace platform
