#include "level/startup/LoaderScript.h"

#include "core/Logger.h"
#include "screens/LoadingScreen.h"
#include "level/startup/GameSession.h"

void LoaderScript::Awake() { instance = this; }

void LoaderScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoaderScript::Start() {
    if (_loadingScreen) _loadingScreen->Show();
    StartCoroutine(InitLocalDB(), "InitLocalDB");
}

void LoaderScript::ShowText(const char* text) {
    if (LoadingScreen::Instance) LoadingScreen::Instance->SetInformation(text);
}

engine::Routine LoaderScript::InitLocalDB() {
    // The analytics and remote-configuration stand-ins answer at once; a
    // frame each keeps their texts readable in the order they belong to.
    for (const char* step : {"Waking up the miner", "Cleaning up the cave", "Warming up the lava", "Polishing diamonds"}) {
        ShowText(step);
        co_await engine::NextFrame{};
    }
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
