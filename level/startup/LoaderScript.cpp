#include "level/startup/LoaderScript.h"

#include <exception>
#include <typeinfo>

#include "core/Logger.h"
#include "engine/Time.h"
#include "level/startup/GameSession.h"
#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/LoadingScreen.h"
#include "store/RemoteConfigHandler.h"
#include "store/timers/LoadingStopWatch.h"

void LoaderScript::Awake() {
    instance = this;
    LoadingStopWatch::Start();
    if (RemoteConfigHandler* remote = RemoteConfigHandler::Instance()) {
        // On the next frame: the configuration may answer while the service
        // family is still marking itself active, and the advert start reports to it.
        listener_ = remote->RegisterListener([this](const RemoteConfigHandler::RemoteConfigCallback&) {
            Invoke("InitializeMaxSdk", 0.0f, [this] { InitializeMaxSdk(); });
        });
        remote->SetLoadingTextHandler([](std::string_view text) {
            if (LoadingScreen::Instance) LoadingScreen::Instance->SetInformation(text);
        });
    }
}

void LoaderScript::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (RemoteConfigHandler* remote = RemoteConfigHandler::Instance()) {
        remote->DeRegisterListener(listener_);
        remote->SetLoadingTextHandler(nullptr);
    }
}

void LoaderScript::Start() {
    if (_loadingScreen) _loadingScreen->Show();
    StartCoroutine(InitLocalDB(), "InitLocalDB");
}

void LoaderScript::InitializeMaxSdk() {
    if (adsStarted_) return;
    adsStarted_ = true;
    auto initialised = [this] {
        if (GJAnalyticsManager::instance)
            AppHealthAnalytics::Fire_AppAdsSDKInitEvent(*GJAnalyticsManager::instance, "none", adsSdkVersion,
                                                        adsSdkName, "success", "1", "none", "none");
        _respondedToConsentForm = true;
    };
    if (!startAdverts) {
        initialised();
        return;
    }
    try {
        startAdverts(initialised);
    } catch (const std::exception& e) {
        if (GJAnalyticsManager::instance)
            AppHealthAnalytics::Fire_AppAdsSDKInitEvent(*GJAnalyticsManager::instance, typeid(e).name(), adsSdkVersion,
                                                        adsSdkName, "fail", "1", e.what(), "none");
    }
}

void LoaderScript::ShowText(const char* text) {
    if (LoadingScreen::Instance) LoadingScreen::Instance->SetInformation(text);
}

engine::Routine LoaderScript::InitLocalDB() {
    // The service family shows its own steps. A start that fails or never
    // answers must not hold the game on the loading screen.
    const double giveUp = engine::Time::unscaledTime() + serviceWaitSeconds;
    while (CloudService::instance && !CloudService::instance->SetupFinished()) {
        if (engine::Time::unscaledTime() >= giveUp) {
            Logger::Warning("LoaderScript: the cloud services did not start; going on without them");
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // The family starts the configuration once it is up; without it the
    // shipped defaults still answer.
    RemoteConfigHandler* remote = RemoteConfigHandler::Instance();
    if (remote && !CloudService::IsServiceActivated()) remote->InitConfig();
    while (!remote || !remote->IsRemoteResponseRecieved()) {
        co_await engine::NextFrame{};
        remote = RemoteConfigHandler::Instance();
    }
    // An advert service that failed or never answers costs the adverts, not the game.
    const double adsGiveUp = engine::Time::unscaledTime() + adsWaitSeconds;
    while (!_respondedToConsentForm) {
        if (engine::Time::unscaledTime() >= adsGiveUp) {
            Logger::Warning("LoaderScript: the advert service did not start; going on without adverts");
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    ShowText("Pouring foundations ");
    co_await engine::NextFrame{};
    if (!session) {
        Logger::Error("LoaderScript: no game session to keep the store in");
        co_return;
    }
    localDB = &session->OpenStore(scene(), [](std::string_view text) {
        if (LoadingScreen::Instance) LoadingScreen::Instance->SetInformation(text);
    });
}
