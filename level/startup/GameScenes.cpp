/*
 * Builds the game's two scenes, "Loader" and "Main", in code. The loader scene gets a camera, the
 * service managers and a loading screen; the main scene gets the cave, the game manager, the
 * player's data, the clocks and the screens, joined by pointers and callbacks. Both draw on one
 * GameSession. The analytics and ads managers made with the loader are reached again from the main
 * scene through their static instances, and the wiring is skipped where one is absent. Order
 * matters: the player's data comes before the game manager, and that before the screens that call
 * it.
 */
#include "level/startup/GameScenes.h"

#include <cstdlib>

#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "core/camera/OptimizeFPS.h"
#include "core/theme/HapticManager.h"
#include "core/theme/ThemeCatalogue.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "level/GameManager.h"
#include "level/solution/LocalDBSolutionStore.h"
#include "level/solution/SolutionDriver.h"
#include "level/startup/CaveBackdrop.h"
#include "level/startup/GameSession.h"
#include "level/startup/LoaderScript.h"
#include "level/startup/LocalDBLevelStore.h"
#include "level/startup/MainSceneScript.h"
#include "level/startup/ServerLinkScript.h"
#include "level/templates/PrefabManager.h"
#include "monetisation/CloudService.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/GJGDPRManager.h"
#include "platform/services/RegionCode.h"
#include "screens/AdPlaceholderView.h"
#include "screens/AlertView.h"
#include "screens/CheatsManager.h"
#include "screens/ConsentDialogView.h"
#include "screens/GameOverView.h"
#include "screens/GameView.h"
#include "screens/GameplayUpdatePopup.h"
#include "screens/InsaneView.h"
#include "screens/LevelCompleteView.h"
#include "screens/LoadingScreen.h"
#include "screens/MainView.h"
#include "screens/MessageToast.h"
#include "screens/NoCoinsPopup.h"
#include "screens/NoInternetPopup.h"
#include "screens/NotEnoughStarsPopup.h"
#include "screens/PopupView.h"
#include "screens/StageView.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/UIScreenHooks.h"
#include "screens/UpdatePopup.h"
#include "store/LocalDB.h"
#include "store/LocalDBOptions.h"
#include "store/RemoteConfigHandler.h"
#include "store/ServerLink.h"
#include "store/meta/IRemoteValues.h"
#include "store/meta/ITutorialManager.h"
#include "store/timers/GlobalTimer.h"
#include "store/timers/ServerTimer.h"

namespace {

// The mediation key is a deployment setting, never a value built into a release.
std::string AdSdkKey() {
    // A variable that is set but empty counts as not set, and the built-in constant is used
    // instead.
    if (const char* key = std::getenv("SANDPATH_AD_SDK_KEY"); key && *key) return key;
    return std::string(GameGlobals::MaxSdkKey);
}

// The loading screen needs a camera to be seen.
void AddScreenCamera(engine::Scene& scene) {
    auto* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.10f, 0.07f, 0.05f, 1.0f};
}

// A screen canvas drawn in `order`; the first of a scene takes the touches.
engine::GameObject& AddCanvas(engine::Scene& scene, const char* name, int order) {
    engine::GameObject* object = scene.CreateObject(name);
    object->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
    // The search covers the whole scene, so a later canvas finds the first one's event system and
    // adds none of its own.
    if (!scene.FindObjectOfType<engine::ui::UIEventSystem>()) object->AddComponent<engine::ui::UIEventSystem>();
    return *object;
}

// Over every other screen, the tutorial's dialog included.
constexpr int kLoadingCanvasOrder = TutorialDialogView::sortingOrder + 10;
// Over the screens, under the tutorial's dialog.
constexpr int kPopupCanvasOrder = TutorialDialogView::sortingOrder - 10;

// The canvas orders follow the tutorial dialog's: if that were 100, this canvas would lie at 110
// and the popups at 90. The screen is shown at once, so it already covers the scene when the
// caller gets the pointer.
LoadingScreen* AddLoadingScreen(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "LoadingCanvas", kLoadingCanvasOrder);
    auto* screen = scene.CreateObject("LoadingScreen", &canvas)->AddComponent<LoadingScreen>();
    screen->Show();
    return screen;
}

// The analytics hub and the service family's start-up; both outlive the
// loader scene.
void AddServices(engine::Scene& scene, GameSession& session) {
    platform::SimulatedCloudServices& cloud = session.cloud();
    // CrashMetadata is shared by both scenes: BuildMain later passes the same instance to the
    // store's services, so the reporter set here serves those too.
    CrashMetadata::Instance().reporter = &cloud.crash;
    auto* hub = scene.CreateObject("GJAnalyticsManager")->AddComponent<GJAnalyticsManager>();
    // The hub keeps addresses inside the session's cloud services, so the session must outlive it.
    hub->clients = {&cloud.analytics, &cloud.crash, &cloud.attribution, &cloud.push};
    hub->preferences = &session.preferences();
    hub->appVersion = LocalDBOptions::BuildAppVersion();
    auto* ads = scene.CreateObject("GJAdsManager")->AddComponent<GJAdsManager>();
    ads->mediation = &cloud.ads;
    ads->mainThread = &cloud.mainThread;
    ads->preferences = &session.preferences();
    ads->remote = &session.remoteValues();
    auto* gdpr = scene.CreateObject("GJGDPRManager")->AddComponent<GJGDPRManager>();
    gdpr->regionCode = [] { return platform::RegionCode(); };
    // Comes after the ads and consent managers are made and their fields set, so whatever
    // initialisation sets off finds them ready.
    cloud.ads.Initialise(AdSdkKey(), [] { Logger::Log("Ad mediation initialised"); });
    auto* service = scene.CreateObject("CloudService")->AddComponent<CloudService>();
    service->dependencies = &cloud.dependencies;
    service->connectivity = &session.connectivity();
    service->crash = &cloud.crash;
    service->analytics = &cloud.analytics;
    service->preferences = &session.preferences();
    // Read once here, unlike the callbacks below: a change in the server settings after this point
    // does not reach the service.
    service->serverConfigured = session.serverSettings().IsConfigured();
    service->_messagingTokenFilePath = session.dataFolder();
    service->showLoadingText = [](std::string_view text) {
        // Looked up at the time of the call, because the service outlives the loader scene and its
        // loading screen. A pointer captured here would be left dangling; without a screen the
        // text is dropped.
        if (LoadingScreen::Instance) LoadingScreen::Instance->SetInformation(text);
    };
    service->initRemoteConfig = [] {
        // Does nothing when no handler exists at the time of the call.
        if (RemoteConfigHandler* config = RemoteConfigHandler::Instance()) config->InitConfig();
    };
}

// The small windows over every screen, and what the ad network shows over
// everything else.
void AddPopups(engine::Scene& scene, GameSession& session, GameManager& game) {
    engine::GameObject& popups = AddCanvas(scene, "PopupCanvas", kPopupCanvasOrder);
    scene.CreateObject("PopupView", &popups)->AddComponent<PopupView>();
    // The game manager is captured by reference, so the view must not call this after the manager
    // is destroyed.
    scene.CreateObject("AlertView", &popups)->AddComponent<AlertView>()->hideBannerAd = [&game] {
        game.HideBannerAd();
    };
    scene.CreateObject("NoCoinsPopup", &popups)->AddComponent<NoCoinsPopup>();
    scene.CreateObject("NotEnoughStarsPopup", &popups)->AddComponent<NotEnoughStarsPopup>();
    auto* update = scene.CreateObject("UpdatePopup", &popups)->AddComponent<UpdatePopup>();
    update->remote = &session.remoteValues();
    update->appVersion = LocalDBOptions::BuildAppVersion();
    // A canvas of its own, as the ad placeholder and the consent dialog take their order from
    // AdPlaceholderView and not from the popups beside them.
    engine::GameObject& network = AddCanvas(scene, "AdNetworkCanvas", AdPlaceholderView::sortingOrder);
    scene.CreateObject("AdPlaceholderView", &network)->AddComponent<AdPlaceholderView>()->network =
        &session.cloud().ads;
    scene.CreateObject("ConsentDialogView", &network)->AddComponent<ConsentDialogView>()->network =
        &session.cloud().ads;
}

} // namespace

// Nothing is built here: the scene keeps the two builders under their names. Both hold the session
// by reference, so it must live as long as a scene can still be loaded.
void GameScenes::Register(engine::Scene& scene, GameSession& session) {
    scene.RegisterScene("Loader", [&session](engine::Scene& s) { BuildLoader(s, session); });
    scene.RegisterScene("Main", [&session](engine::Scene& s) { BuildMain(s, session); });
}

void GameScenes::BuildLoader(engine::Scene& scene, GameSession& session) {
    // The loader's creation makes the handler, which reads these defaults.
    RemoteConfigHandler::SetDefaultsAsset(session.ContentFolder() / "remote_config_defaults.json");
    AddScreenCamera(scene);
    AddServices(scene, session);
    // The fields are filled in after AddComponent returns, so code that runs inside that call
    // cannot count on the session or the loading screen.
    auto* loader = scene.CreateObject("Loader")->AddComponent<LoaderScript>();
    loader->session = &session;
    loader->startAdverts = session.startAdverts;
    loader->_loadingScreen = AddLoadingScreen(scene);
}

namespace {

// The store syncs the tutorial at the end of the user-data sync; the manager
// is made after the player's data, so the store reaches it through this.
class TutorialSync : public ITutorialManager {
public:
    void SyncFtue() override {
        // A sync that arrives before the manager exists is dropped, not kept for later.
        if (TutorialManager::instance) TutorialManager::instance->SyncFtue();
    }
    void SkipTutorial() override {
        if (TutorialManager::instance) TutorialManager::instance->SkipTutorial();
    }
};

} // namespace

// The main scene is put together from the back forwards: cave, services and player's data, game
// manager, screens, and the loading screen over them. Without a local database or a server link it
// is still built, with null pointers passed in their place.
void GameScenes::BuildMain(engine::Scene& scene, GameSession& session) {
    CaveBackdrop::Build(scene);
    engine::GameObject* root = scene.CreateObject("GameManager");
    root->AddComponent<PrefabManager>();
    scene.CreateObject("OptimizeFPS")->AddComponent<OptimizeFPS>();
    scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    HapticManager::Instance();

    StoreServices services;
    services.remote = &session.remoteValues();
    services.crash = &CrashMetadata::Instance();
    services.analytics = &session.analyticsHooks();
    // The services carry the addresses of these two objects. They are static because locals would
    // be gone once this method returns, while the player's data can still call them.
    static UIScreenHooks screenHooks;
    services.screens = &screenHooks;
    static TutorialSync tutorialSync;
    services.tutorial = &tutorialSync;
    // Without a local database there is no player's data, and the null pointer is what the game
    // manager, the screens and the tutorial receive below.
    PlayerData* player = session.localDB() ? &session.CreatePlayerData(services) : nullptr;
    // The static instance is settled inside AddComponent, which is why it can be compared on the
    // next line. The stores and the player's data are assigned later, so the component cannot use
    // them while it is being added.
    auto* game = root->AddComponent<GameManager>();
    // Only the game manager that became the instance keeps the clocks: a
    // second one must not count the same timers twice.
    const bool first = GameManager::instance == game;
    // Stays empty without a server link, and the server timer is then made without a way to ask
    // for the date.
    ServerTimer::DateQuery dateQuery;
    if (ServerLink* link = session.serverLink(); link && first) {
        root->AddComponent<ServerLinkScript>()->session = &session;
        // The link is captured as a plain pointer and must outlive the timer that holds this
        // query.
        dateQuery = [link](ServerTimer::Answer answer) { link->GetCurrentDate(std::move(answer)); };
    }
    // Offline the clock runs on the one saved at its last ping; both keep their state in the preferences.
    if (first) {
        game->serverTimer = std::make_unique<ServerTimer>(session.preferences(), std::move(dateQuery));
        game->globalTimer = std::make_unique<GlobalTimer>(session.preferences());
    }
    // One level store fills both roles.
    game->store = session.levelStore();
    game->flowStore = session.levelStore();
    // Goes through SetStore because the recorder needs the pointer as well as the driver.
    game->solutions().SetStore(session.solutionStore());
    game->playerData = player;
    game->preferences = &session.preferences();
    // The hub was made before the player's data existed, so it gets its data only now. The started
    // flag is set in the same pass, after the database and the player are in place.
    if (GJAnalyticsManager* hub = GJAnalyticsManager::instance) {
        hub->localDB = session.localDB();
        hub->playerData = player;
        hub->gameStarted = true;
        hub->server = session.serverLink() ? &session.serverLink()->connection() : nullptr;
    }
    if (GJAdsManager* ads = GJAdsManager::instance) {
        ads->playerData = player;
        LocalDB* db = session.localDB();
        // The pointer is copied into the callback; with no database, any level counts as not
        // solved.
        ads->isLevelSolved = [db](int level_id) { return db && db->IsLevelSolved(level_id); };
        // The ads manager comes from the loader scene, so these callbacks are set again at each
        // build of the main scene and then act on the game manager made in it.
        ads->pauseLevel = [game] { game->PausePhysics(); };
        ads->resumeLevel = [game] { game->ResumePhysics(); };
        ads->showBannerAd = [game] { game->ShowBannerAd(); };
    }
    game->textureConfig = CaveBackdrop::Textures();
    game->themePack = ThemeCatalogue::Shipped();
    const glm::vec2 screen = scene.engine().input().screenSize;
    // Width over height: 1080 by 1920 gives 0.5625. A height of zero would divide by zero, so the
    // ratio then keeps the value it had.
    if (screen.y > 0.0f) game->screenRatio = screen.x / screen.y;
    // Set before the canvas and its views are made, so the state is already loading when they are
    // created.
    UIManager::StateDidChange(GameState::loading);

    // The first canvas made in this scene, so it carries the event system although the canvases
    // added later are drawn above it.
    engine::GameObject& canvas = AddCanvas(scene, "Canvas", 0);
    auto* ui = canvas.AddComponent<UIManager>();
    ui->localDB = session.localDB();
    ui->playerData = player;
    ui->canvasTransform = canvas.GetComponent<engine::ui::RectTransform>();
    // Stores a builder, not a popup: nothing is made until the UI manager calls it with a parent.
    ui->noInternetPopupTemplate = [](engine::GameObject& parent) { return NoInternetPopup::Build(parent); };
    ui->noInternetLocalizationKeys = NoInternetPopup::LocalizationKeys();
    ui->gameInfoPopup = [](engine::GameObject& parent) { return GameplayUpdatePopup::Build(parent); };
    ui->gameUpdateLocalizationKeys = GameplayUpdatePopup::LocalizationKeys();
    ui->preferences = &session.preferences();
    scene.CreateObject("GameView", &canvas)->AddComponent<GameView>();
    auto* menu = scene.CreateObject("MainView", &canvas)->AddComponent<MainView>();
    menu->showBanner = [game] { game->ShowBannerAd(); };
    platform::SimulatedCloudServices& cloud = session.cloud();
    // Asked at each call because initialisation, begun in the loader scene, may finish after the
    // menu is made.
    menu->adsInitialised = [&cloud] { return cloud.ads.IsInitialised(); };
    scene.CreateObject("StageView", &canvas)->AddComponent<StageView>();
    scene.CreateObject("InsaneView", &canvas)->AddComponent<InsaneView>();
    scene.CreateObject("LevelCompleteView", &canvas)->AddComponent<LevelCompleteView>();
    scene.CreateObject("GameOverView", &canvas)->AddComponent<GameOverView>();
    scene.CreateObject("CheatsManager")->AddComponent<CheatsManager>()->localDB = session.localDB();
    // Takes its data through the constructor, unlike the components above, so player and database
    // are at hand from its creation; either may be null.
    auto* tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>(player, session.localDB());
    const IRemoteValues* remote = &session.remoteValues();
    // Read from the remote values at each call, so a later change is picked up. Just the exact
    // text "0" turns it off: "1" and "false" both give 1.
    tutorial->activateFtue3 = [remote] { return remote->GetValue("activate_ftue_3") == "0" ? 0 : 1; };
    engine::GameObject& tutorialCanvas = AddCanvas(scene, "TutorialCanvas", TutorialDialogView::sortingOrder);
    tutorial->tutorialDialogView =
        scene.CreateObject("TutorialDialogView", &tutorialCanvas)->AddComponent<TutorialDialogView>();
    // Shares the tutorial's canvas, which puts messages above the popups, ten orders lower.
    scene.CreateObject("MessageToast", &tutorialCanvas)->AddComponent<MessageToast>();
    AddPopups(scene, session, *game);
    // Has the highest order of the canvases built from the tutorial's, so the screens made above
    // stay covered while the level is prepared.
    LoadingScreen* loading = AddLoadingScreen(scene);
    loading->SetInformation("Digging a shaft");

    // The start-up runs once per process, with the first game manager.
    if (!first) return;
    // Added last, when the managers and screens of the scene have been made and connected.
    auto* start = root->AddComponent<MainSceneScript>();
    start->session = &session;
    start->loadingScreen = loading;
}
