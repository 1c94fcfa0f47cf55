#pragma once
#include <functional>

class LocalDB;
class PlayerData;
class ServerConnection;

// What the commands call outside the store when a reply has been applied;
// any may be absent.
struct ServerLinkHooks {
    std::function<void()> levelSyncCompleted;
    std::function<void()> scheduleLocalNotifications;
    std::function<void(int levelId)> didGetSpecificLevel;
    std::function<void()> didSyncMyLevels;
    std::function<void()> didSyncShowroom;
    // Inside the development editor (sends the editor flag) and in a
    // development build (also moves the in-review marks).
    bool developmentEditor = false;
    bool developmentBuild = false;
};

// What every command works with; it outlives the commands it makes.
struct CommandContext {
    ServerConnection& connection;
    LocalDB& localDB;
    PlayerData* player = nullptr;
    ServerLinkHooks hooks;
};
