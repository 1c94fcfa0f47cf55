/*
 * Loads default tuning values from a JSON asset, fetches the remote ones and tells the registered
 * listeners the result. Awake fills the defaults; InitConfig hands them to the client, then starts
 * the fetch, whose end arrives in OnFetched. That method copies the client's values into
 * remoteConfigData, answers the listeners and reports the outcome. Lookups try the fetched map
 * first once InitConfig has run, then the defaults. The client's callbacks capture this, so the
 * handler must still exist when they run.
 */
#include "store/RemoteConfigHandler.h"

#include <algorithm>
#include <exception>
#include <fstream>

#include <nlohmann/json.hpp>

#include "store/LocalDBOptions.h"

namespace {

using platform::RemoteConfigClient;

// The static inside the function is built on first use, so the content folder is not asked for
// during program start-up. It returns a mutable reference, which is how SetDefaultsAsset replaces
// the path.
std::filesystem::path& DefaultsAsset() {
    static std::filesystem::path asset = LocalDBOptions::BuiltContentFolder() / "remote_config_defaults.json";
    return asset;
}

const std::string kLog = ":: FirebaseRemoteConfig : ";

} // namespace

// A missing file, a parse error and a root that is not an object all end in an empty map, so the
// caller needs no error handling of its own.
RemoteConfigHandler::Values RemoteConfigHandler::LoadDefaults(const std::filesystem::path& asset) {
    Values defaults;
    try {
        std::ifstream in(asset, std::ios::binary);
        if (!in) {
            Logger::Error(":: RemoteConfigHandler :: cannot read the defaults " + asset.string());
            return defaults;
        }
        const auto j = nlohmann::json::parse(in);
        if (!j.is_object()) {
            Logger::Error(":: RemoteConfigHandler :: the defaults are not a JSON object: " + asset.string());
            return defaults;
        }
        // Strings are taken as they are because dump() would keep their JSON quotes. Other values
        // become their JSON text: 5 gives "5", true gives "true", and a nested object gives its
        // serialized form.
        for (const auto& [key, value] : j.items())
            defaults[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const std::exception& e) {
        Logger::Error(":: RemoteConfigHandler :: unreadable defaults " + asset.string() + ": " + e.what());
        // Drops entries read before the failure, so the result is either the complete asset or
        // nothing.
        defaults.clear();
    }
    return defaults;
}

// Affects handlers whose Awake runs later; one that is already awake keeps the defaults it loaded.
void RemoteConfigHandler::SetDefaultsAsset(std::filesystem::path asset) { DefaultsAsset() = std::move(asset); }

// Replaces whatever SetDefaults stored earlier, so SetDefaults must come after Awake to have an
// effect.
void RemoteConfigHandler::Awake() {
    MonoSingleton::Awake();
    configDefaultData = LoadDefaults(DefaultsAsset());
}

void RemoteConfigHandler::OnDestroy() {
    CleanUp();
    MonoSingleton::OnDestroy();
}

// Fetched values, the last answer and hasRemoteConfig_ stay. A later InitConfig therefore still
// returns at once.
void RemoteConfigHandler::CleanUp() {
    remoteConfigListeners.clear();
    configDefaultData.clear();
}

// Ids only count up, so an old id cannot remove a newer listener. Registering after an answer does
// not replay it; such a caller reads RemoteConfigData instead.
RemoteConfigHandler::ListenerId RemoteConfigHandler::RegisterListener(RemoteConfigResponseDelegate listener) {
    const ListenerId id = nextListener_++;
    remoteConfigListeners.push_back({id, std::move(listener)});
    return id;
}

// An unknown or already removed id is ignored.
void RemoteConfigHandler::DeRegisterListener(ListenerId id) {
    auto it = std::find_if(remoteConfigListeners.begin(), remoteConfigListeners.end(),
                           [id](const Listener& l) { return l.id == id; });
    if (it != remoteConfigListeners.end()) remoteConfigListeners.erase(it);
}

// The map's std::less<> lets find take the view without building a string. A key held with an
// empty text counts as found.
std::optional<std::string> RemoteConfigHandler::Held(std::string_view key) const {
    auto it = remoteConfigData.find(key);
    if (it == remoteConfigData.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> RemoteConfigHandler::Default(std::string_view key) const {
    auto it = configDefaultData.find(key);
    if (it == configDefaultData.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> RemoteConfigHandler::GetText(std::string_view key) const {
    if (hasRemoteConfig_)
        if (auto held = Held(key)) return held;
    return Default(key);
}

// Expects two integers joined by an underscore: "12_3" gives solutions 12 and tier 3. For "12"
// there is no underscore, so b is empty and the value is rejected. Both parts are parsed before
// either is written, so a bad value leaves the caller's numbers untouched.
bool RemoteConfigHandler::ApplyProductValue(std::string_view value, int& solutions, int& tier) {
    const auto split = value.find('_');
    const auto a = NumberText::ParseInt(value.substr(0, split));
    const auto b = split == std::string_view::npos ? std::nullopt : NumberText::ParseInt(value.substr(split + 1));
    if (!a || !b) {
        Logger::Error(":: RemoteConfigHandler :: GetProduct :: unreadable product value " + std::string(value));
        return false;
    }
    solutions = *a;
    tier = *b;
    return true;
}

void RemoteConfigHandler::InitConfig() {
    if (hasRemoteConfig_) return;
    // Set before the asynchronous work starts, so a second call during the fetch, or after a
    // failed one, does not start another.
    hasRemoteConfig_ = true;
    remoteConfigData.clear();
    // The fetch is started from the completion callback, so it cannot begin before the client has
    // its defaults.
    client_.SetDefaultsAsync(configDefaultData, [this] {
        Logger::Log(kLog + "RemoteConfig configured and ready!");
        client_.FetchAsync(0, [this](RemoteConfigClient::TaskOutcome outcome) { OnFetched(outcome); });
    });
}

void RemoteConfigHandler::OnFetched(RemoteConfigClient::TaskOutcome outcome) {
    auto report = [this](const std::string& text) {
        if (reporter_) reporter_->RecordNonFatal(text);
    };
    // The task outcome decides errorType, while the client's status further down decides what is
    // copied. The two are examined separately.
    std::string errorType = "none";
    if (outcome == RemoteConfigClient::TaskOutcome::Cancelled) {
        Logger::Warning(kLog + "Fetch canceled.");
        report(kLog + "Fetch canceled.");
        errorType = "cancelled";
    } else if (outcome == RemoteConfigClient::TaskOutcome::Faulted) {
        Logger::Error(kLog + "Fetch encountered an error.");
        report(kLog + "Fetch encountered an error.");
        errorType = "faulted";
    } else {
        Logger::Log(kLog + "Fetch completed successfully!");
    }

    const auto& info = client_.Info();
    bool throttled = false;
    switch (info.status) {
    case RemoteConfigClient::LastFetchStatus::Pending:
        Logger::Log(kLog + "Latest Fetch call still pending.");
        report(kLog + "Latest Fetch call still pending.");
        break;
    case RemoteConfigClient::LastFetchStatus::Failure:
        if (info.reason == RemoteConfigClient::FetchFailureReason::Throttled) {
            throttled = true;
            const std::string text = kLog + "Fetch throttled until " + info.throttledEndTime;
            Logger::Warning(text);
            report(text);
        } else if (info.reason == RemoteConfigClient::FetchFailureReason::Error) {
            Logger::Error(kLog + "Fetch failed for unknown reason.");
            report(kLog + "Fetch failed for unknown reason.");
        }
        // A failed fetch still copies, so the values the client already has remain usable.
        CopyFetchedValues();
        break;
    case RemoteConfigClient::LastFetchStatus::Success:
        client_.ActivateAsync([this] {
            Logger::Log(kLog + "Remote data loaded and ready (last fetch time " + client_.Info().fetchTime + ").");
            CopyFetchedValues();
        });
        break;
    }
    // The map is still empty after a pending fetch, or if activation has not called back yet.
    // Taking the client's present values gives the answer whatever is available.
    if (remoteConfigData.empty()) CopyFetchedValues();
    PrintRemoteData();

    Answer(RemoteConfigCallback{Values(remoteConfigData.begin(), remoteConfigData.end())});

    // A cancelled, faulted or throttled fetch did not bring the service's values.
    const bool failed = outcome != RemoteConfigClient::TaskOutcome::Completed || throttled;
    // Follows the fetch status and not the task outcome. A completed task with a throttled status
    // is reported as "fail" with errorType "none", and the message is the name of the throttling
    // reason.
    const std::string errorMessage = info.status == RemoteConfigClient::LastFetchStatus::Success
                                         ? "none"
                                         : std::string(RemoteConfigClient::ToString(info.reason));
    // Fired after the listeners have been told. If neither map holds "config_name", GetValue
    // returns the key itself, so the event carries that text.
    if (reporter_)
        reporter_->Fire_AppRemoteConfigEvent(GetValue<std::string>("config_name"), errorType,
                                             failed ? "fail" : "success", "1", errorMessage, "none");
}

void RemoteConfigHandler::CopyFetchedValues() {
    Logger::Log(kLog + "SetDataFromRemote");
    // Overwrites key by key without clearing, so an entry the client no longer lists stays.
    for (const auto& key : client_.Keys()) remoteConfigData[key] = client_.GetValue(key);
}

void RemoteConfigHandler::PrintRemoteData() const {
    std::string text = kLog + "PrintRemoteData :: \n\nVariables\n\n";
    for (const auto& [key, value] : remoteConfigData) text += "Key : " + key + " :: Value : " + value + "\n";
    Logger::Log(text);
}

void RemoteConfigHandler::Answer(const RemoteConfigCallback& answer) {
    // A listener may register or remove others while being told; tell the ones registered now.
    const auto listeners = remoteConfigListeners;
    // Works on the copy, so a listener removed by an earlier one in this round is still called.
    for (const auto& listener : listeners)
        if (listener.call) listener.call(answer);
    if (loadingText_) loadingText_("Polishing diamonds");
    // Stored after the loop. During the first answer a listener must use its argument, because
    // RemoteConfigData is still empty and IsRemoteResponseRecieved still false.
    lastAnswer_ = answer;
    isRemoteResponseRecieved_ = true;
}
