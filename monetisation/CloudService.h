#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace platform {
class IAnalyticsClient;
class IConnectivity;
class ICrashReporter;
class IServiceDependencyCheck;
class Preferences;
} // namespace platform

// Starts the analytics, crash-report, remote-configuration and
// push-messaging service family at launch: waits for a connection (or
// decides to run offline), checks the family's dependencies, starts the
// remote configuration and marks the family activated. It also keeps the
// push-messaging token in a small file.
class CloudService : public engine::Component {
public:
    // The token file: the messaging service's short name and "Token.bin".
    static constexpr const char* _messagingTokenFileName = "PushToken.bin";
    // A returning player waits this long for a connection, then plays offline.
    static constexpr float returningPlayerWait = 5.0f;
    // A new player has nothing to lose by starting offline, so the wait is
    // bounded too: a device with no network still starts.
    static constexpr float newPlayerWait = 10.0f;

    static inline CloudService* instance = nullptr;

    // Set by whoever builds the scene.
    platform::IServiceDependencyCheck* dependencies = nullptr;
    platform::IConnectivity* connectivity = nullptr;
    platform::ICrashReporter* crash = nullptr;
    platform::IAnalyticsClient* analytics = nullptr;
    platform::Preferences* preferences = nullptr;
    std::filesystem::path _messagingTokenFilePath;
    // Without a server to talk to there is no connection to wait for.
    bool serverConfigured = false;
    std::function<void(std::string_view)> showLoadingText;
    std::function<void()> initRemoteConfig;
    std::function<void()> serviceActivated;

    static bool IsServiceActivated() { return instance && instance->isServiceActivated; }
    static bool InternetIsOffline() { return instance && instance->internetIsOffline; }
    static const std::string& MessagingToken();
    static void SetMessagingToken(const std::string& token);
    // The dependency check answered (either way): the loader stops waiting.
    bool SetupFinished() const { return step_ == Step::Done; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Step { Idle, WaitConnection, Checking, Activating, Done };

    void SetupServices();
    void DependenciesChecked(int status);
    void Activate();
    void ShowText(std::string_view text) const;

    bool isServiceActivated = false;
    bool internetIsOffline = false;
    std::string _messagingToken;
    Step step_ = Step::Idle;
    bool returningPlayer_ = false;
    float waited_ = 0.0f;
    bool firstFrame_ = true;
    long long activationMs_ = 0;
    std::chrono::steady_clock::time_point started_;
};
