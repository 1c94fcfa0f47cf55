#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Logger.h"
#include "core/MonoSingleton.h"
#include "core/NumberText.h"
#include "platform/RemoteConfigClient.h"

// Tuning values from the remote configuration, with defaults from the shipped
// asset. One fetch per run; listeners hear the answer once; reads convert the
// held text on every call, the same way on every device.
class RemoteConfigHandler : public Patterns::Singleton::MonoSingleton<RemoteConfigHandler> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct RemoteConfigCallback {
        Values Response;
        Values GetCopy() const { return Response; }
    };
    using RemoteConfigResponseDelegate = std::function<void(const RemoteConfigCallback&)>;
    using ListenerId = int;

    // The app-health event and non-fatal crash reports of the fetch.
    class HealthReporter {
    public:
        virtual ~HealthReporter() = default;
        virtual void Fire_AppRemoteConfigEvent(const std::string& configName, const std::string& errorType,
                                               const std::string& result, const std::string& retryCount,
                                               const std::string& errorMessage, const std::string& errorCode) = 0;
        virtual void RecordNonFatal(const std::string& message) = 0;
    };

    // The defaults asset: a JSON object of key -> value. Unreadable: logged, empty.
    static Values LoadDefaults(const std::filesystem::path& asset);
    // Where new handlers read their defaults from.
    static void SetDefaultsAsset(std::filesystem::path asset);

    void SetDefaults(Values defaults) { configDefaultData = std::move(defaults); }
    void SetHealthReporter(HealthReporter* reporter) { reporter_ = reporter; }
    void SetLoadingTextHandler(std::function<void(std::string_view)> handler) { loadingText_ = std::move(handler); }
    platform::RemoteConfigClient& client() { return client_; }

    void InitConfig();
    // Each registration is called once per answer, in registration order.
    ListenerId RegisterListener(RemoteConfigResponseDelegate listener);
    void DeRegisterListener(ListenerId id);

    template <class T>
    T GetValue(std::string_view key) const;
    // The text held for the key (the fetched value, else the default); none
    // when neither holds it.
    std::optional<std::string> GetText(std::string_view key) const;

    // Applies the "solutions_tier" override of a product key to the store's row
    // (any record with int fields `solutions` and `tier`).
    template <class Product>
    Product GetProduct(std::string_view key, Product row) const;

    const RemoteConfigCallback& RemoteConfigData() const { return lastAnswer_; }
    bool IsRemoteResponseRecieved() const { return isRemoteResponseRecieved_; }
    void CleanUp();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Listener {
        ListenerId id;
        RemoteConfigResponseDelegate call;
    };

    std::optional<std::string> Held(std::string_view key) const;
    std::optional<std::string> Default(std::string_view key) const;
    static bool ApplyProductValue(std::string_view value, int& solutions, int& tier);

    void OnFetched(platform::RemoteConfigClient::TaskOutcome outcome);
    void CopyFetchedValues();
    void PrintRemoteData() const;
    void Answer(const RemoteConfigCallback& answer);

    Values configDefaultData;
    Values remoteConfigData; // what the client had active when last copied
    bool hasRemoteConfig_ = false;
    std::vector<Listener> remoteConfigListeners;
    ListenerId nextListener_ = 1;
    RemoteConfigCallback lastAnswer_;
    bool isRemoteResponseRecieved_ = false;
    platform::RemoteConfigClient client_;
    HealthReporter* reporter_ = nullptr;
    std::function<void(std::string_view)> loadingText_;
};

template <class T>
T RemoteConfigHandler::GetValue(std::string_view key) const {
    auto convert = [](const std::string& text) -> std::optional<T> {
        if constexpr (std::is_same_v<T, bool>)
            return NumberText::ParseBool(text);
        else if constexpr (std::is_same_v<T, int>)
            return NumberText::ParseInt(text);
        else if constexpr (std::is_same_v<T, float>)
            return NumberText::ParseFloat(text);
        else
            return T(text);
    };
    T fallback{};
    if constexpr (std::is_same_v<T, std::string>) fallback = std::string(key);
    const auto defaultText = Default(key);
    if (!hasRemoteConfig_) return convert(defaultText.value_or(std::string(key))).value_or(fallback);

    const T defaultValue = defaultText ? convert(*defaultText).value_or(fallback) : fallback;
    if (const auto held = Held(key)) return convert(*held).value_or(defaultValue);
    Logger::Warning(":: FirebaseRemoteConfig :: value for key " + std::string(key) + " not found on remote.");
    return defaultValue;
}

template <class Product>
Product RemoteConfigHandler::GetProduct(std::string_view key, Product row) const {
    const auto defaultText = Default(key);
    if (!defaultText) return row;
    ApplyProductValue(*defaultText, row.solutions, row.tier);
    if (hasRemoteConfig_) {
        const std::string remote = GetValue<std::string>(key);
        if (remote.find('_') != std::string::npos) ApplyProductValue(remote, row.solutions, row.tier);
    }
    return row;
}
