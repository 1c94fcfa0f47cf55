/*
 * Brings the scene from a finished store to its first screen with coroutines that hand over
 * through two flags. SyncAllData schedules the server requests and starts the user-data sync,
 * which sets userDataSynced at its end. The tutorial routine waits for that flag, settles the
 * level to play and sets canEnterMainView, which in turn releases the routine that opens the main
 * menu. The session is checked for null only in Start, so the other methods rely on that check
 * having passed.
 */
#include "level/startup/MainSceneScript.h"

#include <chrono>
#include <string>

#include "core/LevelData.h"
#include "core/Logger.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "level/startup/GameSession.h"
#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/services/AnalyticsParameter.h"
#include "screens/CheatsManager.h"
#include "screens/GameView.h"
#include "screens/LoadingScreen.h"
#include "screens/MainView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"
#include "store/ServerLink.h"
#include "store/timers/LoadingStopWatch.h"

namespace {

// Without a handler the value is 0, the same as a setting that is switched off.
int RemoteInt(const char* key) {
    const RemoteConfigHandler* remote = RemoteConfigHandler::Instance();
    return remote ? remote->GetValue<int>(key) : 0;
}

// Null while the service family is inactive, even if the analytics object exists, so callers need
// just one test before logging.
GJAnalyticsManager* ActiveHub() { return CloudService::IsServiceActivated() ? GJAnalyticsManager::instance : nullptr; }

} // namespace

void MainSceneScript::Start() {
    LocalDB* db = session ? session->localDB() : nullptr;
    // Later steps dereference these three without testing them again. Returning here starts no
    // coroutine, so the loading screen keeps the message.
    if (!db || !session->playerData() || !GameManager::instance) {
        Logger::Error("Main: the store or the player's data is missing; the game cannot start");
        if (loadingScreen) loadingScreen->SetInformation("The game could not start (see the log)");
        return;
    }
    // The store can exist and still have unreadable content; the player is then shown the reason,
    // and no sync begins.
    if (!db->IsContentReady()) {
        if (loadingScreen) loadingScreen->SetInformation("The game's files cannot be read: " + db->ContentProblem());
        return;
    }
    appStartTime = engine::Time::time();
    SyncAllData();
    // Both routines can be started before the sync is done, because each first waits for its flag.
    StartCoroutine(CoroutineForFtueSync(), "CoroutineForFtueSync");
    StartCoroutine(SwitchToMainView(), "SwitchToMainView");
}

bool MainSceneScript::Online() const { return session->serverLink() && !CloudService::InternetIsOffline(); }

void MainSceneScript::ShowText(const char* text) {
    if (loadingScreen) loadingScreen->SetInformation(text);
}

void MainSceneScript::SyncAllData() {
    Logger::Log("Sync all data");
    if (session->serverLink()) {
        // Needs a link but no connection: the score is also brought up to date when the internet
        // is off.
        session->playerData()->SetScore(session->localDB()->GetNumberOfSolvedLevels(-1));
        // Spread out, so the requests do not all leave in one frame.
        if (Online()) {
            Invoke("SyncStages", 0.1f, [this] { SyncStages(); });
            Invoke("SyncLevels", 0.2f, [this] { SyncLevels(); });
            Invoke("SyncSolutions", 0.3f, [this] { SyncSolutions(); });
            Invoke("SyncProducts", 0.4f, [this] { SyncProducts(); });
            Invoke("SignIn", 0.5f, [this] { SignIn(); });
        }
    }
    StartCoroutine(Co_SyncUserData(), "Co_SyncUserData");
    lastSync = engine::Time::time();
}

// Each of these calls looks the link up again when its delay has passed, and the sync requests
// carry the version of the data stored at that moment.
void MainSceneScript::SyncStages() {
    if (ServerLink* link = session->serverLink()) link->SyncStages(session->localDB()->GetVersion("stages"));
}
void MainSceneScript::SyncLevels() {
    if (ServerLink* link = session->serverLink()) link->SyncLevels(session->localDB()->GetVersion("levels"));
}
void MainSceneScript::SyncSolutions() {
    if (ServerLink* link = session->serverLink()) link->SyncSolutions(session->localDB()->GetVersion("solutions"), 100);
}
void MainSceneScript::SyncProducts() {
    if (ServerLink* link = session->serverLink()) link->SyncProducts(session->localDB()->GetVersion("products"));
}
void MainSceneScript::SignIn() {
    if (ServerLink* link = session->serverLink()) link->SignIn();
}

engine::Routine MainSceneScript::Co_SyncUserData() {
    const auto started = std::chrono::steady_clock::now();
    LocalDB& db = *session->localDB();
    // The offline branch has no waits: the store is told that the login failed, and the routine
    // runs straight on to FinishUserData.
    if (!Online()) {
        if (GJAnalyticsManager* hub = ActiveHub()) hub->LogEvent("app_eng_offline_mode_active");
        db.LoginFailed();
    } else {
        ServerLink& link = *session->serverLink();
        Logger::Log("--> Synced User Data ");
        ShowText("Refilling sand");
        // Either outcome ends this wait, so a refused login does not block the start. SignIn
        // itself is scheduled 0.5 s after SyncAllData, so the wait normally lasts at least that
        // long.
        co_await engine::WaitUntil{[&link] { return link.IsLoggedIn() || link.IsLoginFailed(); }};
        ShowText("Feeding the miner");
        co_await engine::WaitUntil{[] {
            const RemoteConfigHandler* remote = RemoteConfigHandler::Instance();
            return remote && remote->IsRemoteResponseRecieved();
        }};
        ShowText("Carefully placing TNTs");
        // The level sync has to finish before FinishUserData works out unlocks from the stored
        // levels.
        co_await engine::WaitUntil{[&link] { return link.isLevelSyncCompleted; }};
    }
    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (GJAnalyticsManager* hub = ActiveHub()) {
        // Reported from 11000 ms upwards: 10999 ms passes without a report. The timing event after
        // it is sent in both cases.
        if (ms > 10999)
            hub->CrashException("[Co_SyncUserData] waiting for user data sync took greater than 10 seconds " +
                                std::to_string(ms) + " MS ");
        hub->LogEvent("app_eng_performance_sync_user_data", {platform::AnalyticsParameter::Int("time_in_ms", ms)});
    }
    FinishUserData();
}

void MainSceneScript::FinishUserData() {
    LocalDB& db = *session->localDB();
    PlayerData& player = *session->playerData();
    // The order matters: stages are checked first, so the last unlocked level is read after any
    // change that makes, and the player's data holds it before SyncUsersData runs.
    db.CheckUnlockStages();
    player.SetLastUnlockedLevelId(db.GetLastUnlockedLevelId());
    db.SyncUsersData();
    if (CheatsManager::instance) CheatsManager::instance->InitializeCheats();
    // The menu is refreshed here because its buttons may depend on progress and settings that have
    // just arrived; without a menu the step is skipped.
    if (MainView* menu = MainView::instance) {
        menu->ShowLevelEditorButtonForWizards();
        menu->UpdateTaskBtnState();
        menu->UpdateDailyRewardButtonState();
        menu->CheckRVTimerStatus();
        menu->CheckBannerAds();
        menu->UpdateButtonsLockStatus();
    }
    GameManager::instance->autoSimulateTouch = RemoteInt("autosimulatesolution") == 1;
    ShowText("");
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->CheckNewDay();
    // Started in the loader's Awake, so the time covers both scenes; it is stopped before the
    // event reads it.
    LoadingStopWatch::Stop();
    if (GJAnalyticsManager::instance)
        AppHealthAnalytics::Fire_AppLoadingCompleteEvent(*GJAnalyticsManager::instance,
                                                         std::to_string(LoadingStopWatch::GetEllapsedTime()), "none",
                                                         "success", "1", "none", "none");
    // Set last, because it releases CoroutineForFtueSync, which must not choose a level before the
    // steps above are done.
    userDataSynced = true;
}

engine::Routine MainSceneScript::CoroutineForFtueSync() {
    // The tutorial's state is synced by the user-data sync.
    co_await engine::WaitUntil{[this] { return userDataSynced && TutorialManager::instance; }};
    // Set before the first level is chosen, so the tutorial already counts as synced when
    // ForcePlayFirstLevel uses it.
    TutorialManager::instance->isFtueSynced = true;
    co_await ForcePlayFirstLevel();
}

engine::Routine MainSceneScript::ForcePlayFirstLevel() {
    co_await engine::WaitUntil{[] { return TutorialManager::instance != nullptr; }};
    TutorialManager& tutorial = *TutorialManager::instance;
    LocalDB& db = *session->localDB();
    PlayerData& player = *session->playerData();
    // Replaces an id with no readable level before the statistics are looked up with it.
    player.level_id = PlayableLevel();
    const LevelStats current = db.GetOrCreateLevelStats(player.level_id);
    // All three conditions must hold. With 12 seconds already spent on the current level the last
    // one fails, so the player keeps that level and the guided start is skipped.
    if (!tutorial.isTutorialComplete && !tutorial.IsFtueLevelComplete(FtueStepsEnum::Step1) &&
        current.time_spent <= 0) {
        // A new player starts in the guided first level, with its dialog.
        if (const std::optional<LevelStats> first = db.GetFirstLevelStatsOfStage(1)) player.level_id = first->level_id;
        UIManager::StateDidChange(GameState::gameView);
        tutorial.ForceUpdateFtueLevelTo(FtueStepsEnum::Step1);
        // Keeps the loading screen up until the game view is active; a missing view counts as
        // ready, so the wait cannot hang on it.
        co_await engine::WaitUntil{[] { return !GameView::instance || GameView::instance->isActive; }};
    }
    // Raised only after the state may have become gameView, since SwitchToMainView reads the state
    // as soon as this flag lets it go on.
    canEnterMainView = true;
    if (loadingScreen) loadingScreen->Hide();
}

engine::Routine MainSceneScript::SwitchToMainView() {
    co_await engine::WaitUntil{[this] { return canEnterMainView; }};
    // The guided start has already opened the game view, and the menu must not replace it.
    if (UIManager::state == GameState::gameView) co_return;
    // A true result means another screen has been opened, so the main menu is left out.
    if (GameManager::instance && GameManager::instance->SwitchToCave()) {
        Logger::Log("-->Tutorial Completed");
        Logger::Log("-->Showing Cave");
        co_return;
    }
    UIManager::StateDidChange(GameState::mainView);
}

int MainSceneScript::PlayableLevel() {
    LocalDB& db = *session->localDB();
    const int current = session->playerData()->level_id;
    const std::optional<Level> level = db.GetLevelForID(current);
    // The record must exist and its level data must parse. If the current id is 57 and its data
    // cannot be parsed, a warning naming 57 is logged and the store's first level id is returned.
    if (level && LevelData::FromJson(level->leveldata)) return current;
    Logger::Warning(level ? "Level cannot be read " + std::to_string(current)
                          : "Level doesn't exist " + std::to_string(current));
    return db.first_level_id();
}
