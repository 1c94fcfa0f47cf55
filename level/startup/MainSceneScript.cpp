#include "level/startup/MainSceneScript.h"

#include <functional>
#include <string>

#include "level/GameManager.h"
#include "core/Logger.h"
#include "screens/LoadingScreen.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "level/startup/GameSession.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"
#include "store/ServerLink.h"

void MainSceneScript::Start() { StartCoroutine(Co_SyncUserData(), "Co_SyncUserData"); }

engine::Routine MainSceneScript::Co_SyncUserData() {
    LocalDB* db = session ? session->localDB() : nullptr;
    PlayerData* player = session ? session->playerData() : nullptr;
    if (!db || !player || !GameManager::instance) {
        Logger::Error("Main: the store or the player's data is missing; the game cannot start");
        if (loadingScreen) loadingScreen->SetInformation("The game could not start (see the log)");
        co_return;
    }
    if (!db->IsContentReady()) {
        if (loadingScreen) loadingScreen->SetInformation("The game's files cannot be read: " + db->ContentProblem());
        co_return;
    }
    if (session->serverLink()) {
        co_await Co_SyncWithServer();
    } else {
        Logger::Log("offline: no server configured, no sign-in");
        db->LoginFailed();
    }
    db->CheckUnlockStages();
    player->SetLastUnlockedLevelId(db->GetLastUnlockedLevelId());
    if (const RemoteConfigHandler* remote = RemoteConfigHandler::Instance())
        GameManager::instance->autoSimulateTouch = remote->GetValue<int>("autosimulatesolution") == 1;
    if (loadingScreen) loadingScreen->SetInformation("");
    co_await engine::NextFrame{};

    player->level_id = PlayableLevel();
    ForcePlayFirstLevel();
    UIManager::StateDidChange(GameState::gameView);
    if (loadingScreen) loadingScreen->Hide();
}

engine::Routine MainSceneScript::Co_SyncWithServer() {
    LocalDB& db = *session->localDB();
    ServerLink& link = *session->serverLink();
    session->playerData()->score = db.GetNumberOfSolvedLevels(-1);
    const std::function<void()> steps[] = {
        [&] { link.SyncStages(db.GetVersion("stages")); },
        [&] { link.SyncLevels(db.GetVersion("levels")); },
        [&] { link.SyncSolutions(db.GetVersion("solutions"), 100); },
        [&] { link.SyncProducts(db.GetVersion("products")); },
        [&] { link.SignIn(); },
    };
    for (const auto& step : steps) {
        co_await engine::WaitForSecondsRealtime{0.1f};
        step();
    }
    if (loadingScreen) loadingScreen->SetInformation("Refilling sand");
    co_await engine::WaitUntil{[&] { return link.IsLoggedIn() || link.IsLoginFailed(); }};
    if (loadingScreen) loadingScreen->SetInformation("Feeding the miner");
    co_await engine::WaitUntil{[&] { return link.isLevelSyncCompleted; }};
    if (loadingScreen) loadingScreen->SetInformation("Carefully placing TNTs");
}

void MainSceneScript::ForcePlayFirstLevel() {
    TutorialManager* tutorial = TutorialManager::instance;
    if (!tutorial || tutorial->isTutorialComplete || tutorial->IsFtueLevelComplete(FtueStepsEnum::Step1)) return;
    LocalDB& db = *session->localDB();
    PlayerData& player = *session->playerData();
    const std::optional<LevelStats> current = db.GetLevelStats(player.level_id);
    if (current && current->time_spent > 0) return;
    // A new player starts in the guided first level, with its dialog.
    if (const std::optional<LevelStats> first = db.GetFirstLevelStatsOfStage(1)) player.level_id = first->level_id;
    tutorial->ForceUpdateFtueLevelTo(FtueStepsEnum::Step1);
}

int MainSceneScript::PlayableLevel() {
    LocalDB& db = *session->localDB();
    const int current = session->playerData()->level_id;
    if (db.GetLevelForID(current)) return current;
    Logger::Warning("Level doesn't exist " + std::to_string(current));
    return db.first_level_id();
}
