#pragma once

class ICaveInstaller;
class IDollHouseView;
class IFurnitureOldCosts;
class ICaveUnlockDataParser;
class ICaveManager;
class ITutorialManager;
class IHappinessMeterView;
class IScreenHooks;
class IGameHooks;
class ICrashMetadata;
class IAnalyticsHooks;
class IRemoteValues;

// The neighbouring services the store calls. Any of them may be absent
// (headless runs, or before the scene has made it): calls are then skipped.
struct StoreServices {
    ICaveInstaller* caves = nullptr;
    IDollHouseView* dollHouse = nullptr;
    IFurnitureOldCosts* oldCosts = nullptr;
    ICaveUnlockDataParser* caveUnlockData = nullptr;
    ICaveManager* caveManager = nullptr;
    ITutorialManager* tutorial = nullptr;
    IHappinessMeterView* happinessMeter = nullptr;
    IScreenHooks* screens = nullptr;
    IGameHooks* game = nullptr;
    ICrashMetadata* crash = nullptr;
    IAnalyticsHooks* analytics = nullptr;
    IRemoteValues* remote = nullptr;
};
