#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class GameSession;
class LoadingScreen;

// The start of the "Main" scene once the runtime exists: the offline
// user-data step (no server, so the log-in counts as failed), then the
// player's current level, and the loading screen goes.
class MainSceneScript : public engine::Component {
public:
    GameSession* session = nullptr;
    LoadingScreen* loadingScreen = nullptr;

protected:
    void Start() override;

private:
    engine::Routine Co_SyncUserData();
    // The syncs and the sign-in, spaced 0.1 s apart, then the wait for the
    // sign-in to end and the level sync to be done.
    engine::Routine Co_SyncWithServer();
    // The player's current level, or the first one when the store has no record of it.
    int PlayableLevel();
    // A player who has not begun the tutorial starts in its first level.
    void ForcePlayFirstLevel();
};
