/*
 * Takes the game from the loading screen to the first playable level. One routine checks the
 * store, the player data and the content, updates the unlocks, settles the level and then switches
 * to the game view. A failed check ends the routine early and leaves the loading screen up with a
 * message.
 */
#include "screens/startup/MainSceneScript.h"

#include <string>

#include "core/GameManager.h"
#include "core/Logger.h"
#include "screens/LoadingScreen.h"
#include "screens/UIManager.h"
#include "screens/startup/GameSession.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

void MainSceneScript::Start() { StartCoroutine(Co_SyncUserData(), "Co_SyncUserData"); }

engine::Routine MainSceneScript::Co_SyncUserData() {
    LocalDB* db = session ? session->localDB() : nullptr;
    PlayerData* player = session ? session->playerData() : nullptr;
    // All three are used below without further checks, and PlayableLevel relies on this test too.
    if (!db || !player || !GameManager::instance) {
        Logger::Error("Main: the store or the player's data is missing; the game cannot start");
        if (loadingScreen) loadingScreen->SetInformation("The game could not start (see the log)");
        co_return;
    }
    if (!db->IsContentReady()) {
        if (loadingScreen) loadingScreen->SetInformation("The game's files cannot be read: " + db->ContentProblem());
        co_return;
    }
    Logger::Log("offline: no server configured, no sign-in");
    db->isLoginFailed = true;
    db->CheckUnlockStages();
    // Read after the unlock check above, so that the player data gets the id as it stands once the
    // check has run.
    player->SetLastUnlockedLevelId(db->GetLastUnlockedLevelId());
    if (loadingScreen) loadingScreen->SetInformation("");
    co_await engine::NextFrame{};

    // Settled before the switch to the game view, so that the view never starts on a level id the
    // store does not know.
    player->level_id = PlayableLevel();
    UIManager::StateDidChange(GameState::gameView);
    if (loadingScreen) loadingScreen->Hide();
}

int MainSceneScript::PlayableLevel() {
    LocalDB& db = *session->localDB();
    const int current = session->playerData()->level_id;
    if (db.GetLevelForID(current)) return current;
    Logger::Warning("Level doesn't exist " + std::to_string(current));
    // Reached when the player's level id has no entry in the store.
    return db.first_level_id();
}
