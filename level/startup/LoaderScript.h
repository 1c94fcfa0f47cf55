#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class GameSession;
class LocalDB;
class LoadingScreen;

// The behaviour of the "Loader" scene: shows the loading screen, waits for
// the services the store needs and creates the store, which then loads
// "Main". Without a server the services are the local stand-ins, ready at
// once, so the game starts offline.
class LoaderScript : public engine::Component {
public:
    static inline LoaderScript* instance = nullptr;

    GameSession* session = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    // The store it created, kept by the session.
    LocalDB* localDB = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitLocalDB();
    void ShowText(const char* text);
};
