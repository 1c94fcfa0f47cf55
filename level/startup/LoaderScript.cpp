#include "level/startup/LoaderScript.h"

#include "core/Logger.h"
#include "engine/Time.h"
#include "monetisation/CloudService.h"
#include "level/startup/GameSession.h"
#include "screens/LoadingScreen.h"
#include "store/RemoteConfigHandler.h"

void LoaderScript::Awake() {
    instance = this;
    if (RemoteConfigHandler* remote = RemoteConfigHandler::Instance()) {
        listener_ = remote->RegisterListener([this](const RemoteConfigHandler::RemoteConfigCallback&) {
            InitializeMaxSdk();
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

// The advert service's stand-in reports its start at once.
void LoaderScript::InitializeMaxSdk() { _respondedToConsentForm = true; }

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
    while (!remote || !remote->IsRemoteResponseRecieved() || !_respondedToConsentForm) {
        co_await engine::NextFrame{};
        remote = RemoteConfigHandler::Instance();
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
