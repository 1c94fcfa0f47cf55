#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class GameSession;
class LoadingScreen;

// The start of the "Main" scene once the runtime exists: the server syncs
// and the sign-in (delayed calls 0.1 s apart), the user-data sync with its
// waits, then the first screen: the first level for a new player, the doll
// house when a push message asked for it, the main menu otherwise. Without a
// server, or when the connectivity gate chose offline, nothing is sent and
// nothing is waited for.
class MainSceneScript : public engine::Component {
public:
    GameSession* session = nullptr;
    LoadingScreen* loadingScreen = nullptr;

    double appStartTime = 0.0;
    double lastSync = -1.0;
    // The user-data sync has finished (the tutorial's state with it).
    bool userDataSynced = false;
    // The first screen may open.
    bool canEnterMainView = false;
    bool CanEnterMainView() const { return canEnterMainView; }

    void SyncAllData();
    void SyncStages();
    void SyncLevels();
    void SyncSolutions();
    void SyncProducts();
    void SignIn();

protected:
    void Start() override;

private:
    engine::Routine Co_SyncUserData();
    engine::Routine CoroutineForFtueSync();
    engine::Routine ForcePlayFirstLevel();
    engine::Routine SwitchToMainView();
    // The steps after the waits, in their order.
    void FinishUserData();
    // The player's current level, or the first one when the store has no readable record of it.
    int PlayableLevel();
    void ShowText(const char* text);
    bool Online() const;
};
