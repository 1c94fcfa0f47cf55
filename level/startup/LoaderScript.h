#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>

class GameSession;
class LocalDB;
class LoadingScreen;

// The behaviour of the "Loader" scene: shows the loading screen, waits for
// the analytics service, the remote configuration's answer and the advert
// service, and creates the store, which then loads "Main". Without a server
// the configuration answers with its shipped defaults at once and the game
// starts offline.
class LoaderScript : public engine::Component {
public:
    static inline LoaderScript* instance = nullptr;
    // Longer than the service family's own connection waits.
    static constexpr double serviceWaitSeconds = 15.0;
    // How long the store waits for the advert service once the configuration answered.
    static constexpr double adsWaitSeconds = 3.0;
    static constexpr const char* adsSdkName = "mediation";
    static constexpr const char* adsSdkVersion = "1.0";
    // Starts the advert client and calls its argument once it reports that it
    // is initialised; none: the adverts count as started at once.
    std::function<void(std::function<void()> initialised)> startAdverts;

    GameSession* session = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    // The store it created, kept by the session.
    LocalDB* localDB = nullptr;
    // Set once the advert service has started, after the configuration answered.
    bool _respondedToConsentForm = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitLocalDB();
    void InitializeMaxSdk();
    void ShowText(const char* text);
    int listener_ = 0;
    bool adsStarted_ = false;
};
