/*
 * Brings up the cloud services at launch as a small state machine that Update advances: wait for a
 * connection or give up and go offline, check the dependencies, then activate. The steps hand over
 * through step_, and both a failed check and a finished activation end in Step::Done, so
 * "finished" doesn't mean "activated". Being offline ends the wait but doesn't skip the dependency
 * check. The push token is separate from these steps: it is read from its file in Start and
 * replaced through SetMessagingToken.
 */
#include "monetisation/CloudService.h"

#include "core/Logger.h"
#include "core/SaveLoadUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/services/IAnalyticsClient.h"
#include "platform/services/IConnectivity.h"
#include "platform/services/ICrashReporter.h"
#include "platform/services/IServiceDependencyCheck.h"

namespace {
// MessagingToken returns a reference, so it needs a string that outlives the call when there is no
// instance.
const std::string kNoToken;
}

const std::string& CloudService::MessagingToken() { return instance ? instance->_messagingToken : kNoToken; }

// A token that arrives while no instance exists is dropped, neither saved nor remembered.
void CloudService::SetMessagingToken(const std::string& token) {
    if (!instance) return;
    // With no data folder the token lives for this run only; never write it into the working folder.
    if (!instance->_messagingTokenFilePath.empty())
        SaveLoadUtil::Save(instance->_messagingTokenFilePath, _messagingTokenFileName, token);
    instance->_messagingToken = token;
}

void CloudService::Awake() {
    // A second component doesn't take over. Start then returns early for it too, so its step_
    // stays Idle and its Update starts nothing.
    if (instance && instance != this) return;
    instance = this;
    gameObject().DontDestroyOnLoad();
}

void CloudService::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CloudService::Start() {
    if (instance != this) return;
    if (!_messagingTokenFilePath.empty() && std::filesystem::exists(_messagingTokenFilePath / _messagingTokenFileName))
        _messagingToken = SaveLoadUtil::Load(_messagingTokenFilePath, _messagingTokenFileName);
    // A missing "user_id" reads as "0", which counts as a new player and gets the longer wait.
    returningPlayer_ = preferences && preferences->GetString("user_id", "0") != "0";
    ShowText("Waking up the miner");
    started_ = std::chrono::steady_clock::now();
    if (!serverConfigured) internetIsOffline = true;
    step_ = Step::WaitConnection;
}

// Activate is tested before Poll on purpose of order: an answer that arrives during Poll sets
// Step::Activating, and the activation then waits for the next frame.
void CloudService::Update() {
    // One step a frame, so each loading text is seen.
    if (step_ == Step::Activating) Activate();
    if (step_ == Step::Checking && dependencies) dependencies->Poll();
    if (step_ == Step::WaitConnection && !firstFrame_) {
        if ((connectivity && connectivity->IsConnected()) || internetIsOffline) {
            SetupServices();
        } else {
            // Unscaled time keeps the wait running while the game's time is slowed or stopped. A
            // returning player goes offline once the sum reaches 5 seconds, a new one at 10.
            waited_ += engine::Time::unscaledDeltaTime();
            if (waited_ >= (returningPlayer_ ? returningPlayerWait : newPlayerWait)) {
                Logger::Warning(returningPlayer_
                                    ? ":: CloudService :: no connection, playing offline"
                                    : ":: CloudService :: no connection for a first start, playing offline");
                internetIsOffline = true;
                SetupServices();
            }
        }
    }
    firstFrame_ = false;
}

void CloudService::SetupServices() {
    ShowText("Cleaning up the cave");
    // Set before the check starts, because an answer may come at once and move step_ on; setting
    // it afterwards would overwrite that.
    step_ = Step::Checking;
    if (!dependencies) {
        DependenciesChecked(static_cast<int>(platform::DependencyStatus::UnavailableOther));
        return;
    }
    dependencies->CheckDependencies(
        [this](platform::DependencyStatus status) { DependenciesChecked(static_cast<int>(status)); });
}

// Anything but Available ends the setup here, with isServiceActivated still false and
// serviceActivated not called.
void CloudService::DependenciesChecked(int statusValue) {
    const auto status = static_cast<platform::DependencyStatus>(statusValue);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
    Logger::Log(std::string(":: CloudService :: dependency status ") + platform::DependencyStatusName(status));
    if (status != platform::DependencyStatus::Available) {
        step_ = Step::Done;
        const std::string message = std::string("Could not resolve all dependencies of the cloud services: ") +
                                    platform::DependencyStatusName(status);
        Logger::Error(message);
        if (crash) crash->RecordException(message);
        return;
    }
    ShowText("Warming up the lava");
    step_ = Step::Activating;
    // The time runs from Start to this answer, so it includes the wait for a connection but not
    // the activation in the next frame.
    activationMs_ = ms;
}

void CloudService::Activate() {
    step_ = Step::Done;
    // The remote configuration is started before the flag is set and before serviceActivated is
    // called, so listeners find it already begun.
    if (initRemoteConfig) initRemoteConfig();
    isServiceActivated = true;
    const long long ms = activationMs_;
    if (GJAnalyticsManager::instance)
        AppHealthAnalytics::Fire_AppServiceLoginEvent(*GJAnalyticsManager::instance, "none", "success", "1", "none",
                                                      "none");
    if (analytics)
        analytics->LogEvent(std::string("app_eng_") + AppHealthAnalytics::serviceFamily + "_init",
                            {platform::AnalyticsParameter::Int("time_in_ms", ms)});
    if (serviceActivated) serviceActivated();
}

void CloudService::ShowText(std::string_view text) const {
    if (showLoadingText) showLoadingText(text);
}
