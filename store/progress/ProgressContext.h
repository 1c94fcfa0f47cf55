#pragma once
#include <string_view>

#include "store/meta/StoreServices.h"

class Database;
class IContentLookups;
class IServerLink;
class PlayerData;
namespace platform {
class Preferences;
}

// What the progress classes share: the connection (content file as "main",
// the player file under `playerSchema`), the content reads, the player's
// data, the server link (absent offline) and the neighbouring services.
struct ProgressContext {
    Database& db;
    IContentLookups& content;
    PlayerData& player;
    platform::Preferences& prefs;
    IServerLink* server = nullptr;
    StoreServices services{};
    std::string_view playerSchema = "main";
};
