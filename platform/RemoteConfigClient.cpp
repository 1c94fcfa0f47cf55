/*
 * Holds configuration values in three stages: defaults, the last fetched set and the active set
 * that Keys and GetValue read. FetchAsync fills the fetched set from a script, a web address or a
 * local file, and ActivateAsync then copies it over the active one. Fetched values therefore stay
 * invisible until activation. Despite their names, the Async methods finish their work and call
 * done before they return, so a download blocks the caller.
 */
#include "platform/RemoteConfigClient.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/http/CurlLibrary.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 5;

std::string Now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The text takes 19 characters and a closing zero, well within the 32 bytes.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
    return buffer;
}

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// curl may deliver a body in several pieces, so each is appended. Returning anything other than
// the number of bytes received would make curl abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool Download(const std::string& url, std::string& body, std::string& problem) {
    const CurlLibrary* lib = CurlLibrary::Get();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        problem = "no HTTP client";
        return false;
    }
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Limits the whole transfer, not just connecting, and so bounds how long the caller can be
    // blocked.
    lib->easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Without this, the page sent with a 404 would count as success and be parsed as
    // configuration.
    lib->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode code = lib->easy_perform(curl);
    lib->easy_cleanup(curl);
    if (code != CURLE_OK) problem = lib->easy_strerror(code);
    return code == CURLE_OK;
}

// Values are texts; numbers and flags are kept in their JSON spelling.
bool ParseValues(const std::string& body, std::map<std::string, std::string>& values, std::string& problem) {
    try {
        const auto j = nlohmann::json::parse(body);
        if (!j.is_object()) {
            problem = "not a JSON object";
            return false;
        }
        // The string "on" is kept as on, without quotes, while true becomes "true" and a nested
        // object becomes its JSON text.
        for (const auto& [key, value] : j.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return true;
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
}

} // namespace

// From here on FetchAsync answers from the script and no longer reads source_.
void RemoteConfigClient::Script(ScriptedFetch fetch) {
    scripted_ = true;
    script_ = std::move(fetch);
}

void RemoteConfigClient::SetDefaultsAsync(const std::map<std::string, std::string, std::less<>>& defaults,
                                          std::function<void()> done) {
    defaults_ = defaults;
    // try_emplace leaves existing keys alone, so defaults set after an activation do not replace
    // the activated values.
    for (const auto& [key, value] : defaults_) active_.try_emplace(key, value);
    if (done) done();
}

bool RemoteConfigClient::ReadSource(std::map<std::string, std::string>& values, std::string& problem) const {
    if (source_.empty()) {
        problem = "no remote configuration source";
        return false;
    }
    std::string body;
    if (StartsWith(source_, "http://") || StartsWith(source_, "https://")) {
        if (!Download(source_, body, problem)) return false;
    } else {
        const std::string path = StartsWith(source_, "file://") ? source_.substr(7) : source_;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problem = "cannot read " + path;
            return false;
        }
        std::ostringstream content;
        content << in.rdbuf();
        body = content.str();
    }
    return ParseValues(body, values, problem);
}

void RemoteConfigClient::FetchAsync(int /*cacheExpirationSeconds*/, std::function<void(TaskOutcome)> done) {
    TaskOutcome outcome = TaskOutcome::Completed;
    // Starts from a blank record, so the reason or throttle time of an earlier fetch does not
    // linger.
    info_ = FetchInfo{};
    if (scripted_) {
        outcome = script_.outcome;
        info_.status = script_.status;
        info_.reason = script_.reason;
        info_.throttledEndTime = script_.throttledEndTime;
        // The script sets outcome and status separately, so a task can complete while its status
        // is a failure; only the status decides whether values are taken.
        if (info_.status == LastFetchStatus::Success) fetched_ = script_.values;
    } else {
        std::map<std::string, std::string> values;
        std::string problem;
        // Reads into a local map, so a failed fetch leaves the last successful set in fetched_,
        // ready to be activated.
        if (ReadSource(values, problem)) {
            fetched_ = std::move(values);
            info_.status = LastFetchStatus::Success;
        } else {
            Log::Warning("RemoteConfigClient: fetch failed: " + problem);
            outcome = TaskOutcome::Faulted;
            info_.status = LastFetchStatus::Failure;
            info_.reason = FetchFailureReason::Error;
        }
    }
    if (info_.status == LastFetchStatus::Success) {
        hasFetched_ = true;
        info_.fetchTime = Now();
    }
    if (done) done(outcome);
}

void RemoteConfigClient::ActivateAsync(std::function<void()> done) {
    // Merges instead of replacing: active a=1, b=2 with fetched b=3 gives a=1, b=3. Before the
    // first successful fetch only done is called.
    if (hasFetched_)
        for (const auto& [key, value] : fetched_) active_[key] = value;
    if (done) done();
}

std::vector<std::string> RemoteConfigClient::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(active_.size());
    for (const auto& [key, value] : active_) keys.push_back(key);
    return keys;
}

std::string RemoteConfigClient::GetValue(std::string_view key) const {
    auto it = active_.find(key);
    // An unknown key gives an empty string, just as a key with an empty value does; Keys tells the
    // two apart.
    return it == active_.end() ? std::string{} : it->second;
}

std::string_view RemoteConfigClient::ToString(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Error: return "Error";
    case FetchFailureReason::Throttled: return "Throttled";
    default: return "None";
    }
}

} // namespace platform
