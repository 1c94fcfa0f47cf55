#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "level/startup/RemoteConfigValues.h"
#include "monetisation/ServerAnalytics.h"
#include "monetisation/StoreAnalyticsHooks.h"
#include "platform/Preferences.h"
#include "platform/services/SystemConnectivity.h"
#include "platform/services/simulated/SimulatedCloudServices.h"
#include "store/meta/StoreServices.h"
#include "store/server/ServerSettings.h"

namespace engine {
class Scene;
}
class LocalDB;
class LocalDBLevelStore;
class LocalDBSolutionStore;
class PlayerData;
class ServerLink;

// What one run of the game keeps across its scenes: the player's
// preferences file, the store, the player's data and the runtime's view of
// the store. Outlives the engine; the scenes only borrow from it.
class GameSession {
public:
    static constexpr const char* preferencesFile = "preferences.json";
    // What the simulated outside services were told, one JSON line per call.
    static constexpr const char* serviceLogFile = "analytics.jsonl";

    // `packageFolder` empty: the content built with this program.
    GameSession(std::filesystem::path dataFolder, std::filesystem::path packageFolder = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // Where the packaged files are: the package folder, or the built content.
    std::filesystem::path ContentFolder() const;
    platform::Preferences& preferences() { return prefs_; }
    // The outside service family and attribution client, simulated on a desktop.
    platform::SimulatedCloudServices& cloud() { return cloud_; }
    platform::IConnectivity& connectivity() { return *connectivity_; }
    // Tests put a connection of their own in place.
    void SetConnectivity(std::unique_ptr<platform::IConnectivity> connectivity) {
        connectivity_ = std::move(connectivity);
    }
    LocalDB* localDB() const { return localDB_.get(); }
    PlayerData* playerData() const { return playerData_.get(); }
    LocalDBLevelStore* levelStore() const { return levelStore_.get(); }
    // Stored solutions and the solutions balance, for recording and the hint.
    LocalDBSolutionStore* solutionStore() const { return solutionStore_.get(); }

    // The store; made once. While `scene` is in "Loader" it ends by loading "Main".
    LocalDB& OpenStore(engine::Scene& scene, std::function<void(std::string_view)> showLoadingText);
    // The player's data, attached to the store; made once, after the store.
    // `services` are the neighbours the store may call.
    PlayerData& CreatePlayerData(StoreServices services = {});
    // The remote configuration as the store reads it.
    IRemoteValues& remoteValues() { return remoteValues_; }
    IAnalyticsHooks& analyticsHooks() { return analyticsHooks_; }

    // Starts the advert client; it calls its argument once initialised. None:
    // the adverts count as started at once.
    std::function<void(std::function<void()> initialised)> startAdverts;

    // Where the game server is; without an address the game plays offline.
    void SetServerSettings(ServerSettings settings) { serverSettings_ = std::move(settings); }
    const ServerSettings& serverSettings() const { return serverSettings_; }
    // The link to the game server, made with the player's data; none offline.
    ServerLink* serverLink() const { return serverLink_.get(); }

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path packageFolder_;
    platform::Preferences prefs_;
    RemoteConfigValues remoteValues_;
    StoreAnalyticsHooks analyticsHooks_{prefs_, &remoteValues_};
    platform::SimulatedCloudServices cloud_;
    std::unique_ptr<platform::IConnectivity> connectivity_ = std::make_unique<platform::SystemConnectivity>();
    // The store detaches from the player's data when it goes, so it goes first.
    std::unique_ptr<PlayerData> playerData_;
    std::unique_ptr<LocalDB> localDB_;
    std::unique_ptr<LocalDBLevelStore> levelStore_;
    std::unique_ptr<LocalDBSolutionStore> solutionStore_;
    ServerSettings serverSettings_;
    ServerAnalytics serverAnalytics_;
    // Calls back into the store and the player's data, so it goes before them.
    std::unique_ptr<ServerLink> serverLink_;
};
