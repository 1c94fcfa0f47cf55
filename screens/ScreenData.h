#pragma once
#include "screens/UIManager.h"
#include "store/RemoteConfigHandler.h"

// What the screens read through the scene's UIManager; none in a bare scene.
namespace ScreenData {

inline LocalDB* Db() { return UIManager::instance ? UIManager::instance->localDB : nullptr; }
inline PlayerData* Player() { return UIManager::instance ? UIManager::instance->playerData : nullptr; }
inline int RemoteInt(const char* key) {
    RemoteConfigHandler* remote = RemoteConfigHandler::Instance();
    return remote ? remote->GetValue<int>(key) : 0;
}

} // namespace ScreenData
