/*
 * Makes the store once, along with its two adapters and the localised texts, then ties the
 * player's data to it and, when a server is configured, the server link. OpenStore has to run
 * before CreatePlayerData: link and attachment are made only when the store already exists, and a
 * repeated CreatePlayerData call returns before reaching them.
 */
#include "level/startup/GameSession.h"

#include "level/solution/LocalDBSolutionStore.h"
#include "level/startup/LocalDBLevelStore.h"
#include "platform/http/CurlHttpClient.h"
#include "store/LocalDB.h"
#include "store/LocalDBOptions.h"
#include "store/LocalizationDatabase.h"
#include "store/PlayerData.h"
#include "store/ServerLink.h"

GameSession::GameSession(std::filesystem::path dataFolder, std::filesystem::path packageFolder) :
    dataFolder_(std::move(dataFolder)), packageFolder_(std::move(packageFolder)), prefs_(dataFolder_ / preferencesFile),
    cloud_(dataFolder_ / serviceLogFile) {}

GameSession::~GameSession() {
    // Done by hand because this body runs before the members are destroyed: otherwise the link
    // would still be alive while the texts are removed.
    serverLink_.reset();
    // The texts were read from this store.
    if (localDB_) LocalizationDatabase::Remove();
}

LocalDB& GameSession::OpenStore(engine::Scene& scene, std::function<void(std::string_view)> showLoadingText) {
    // On a later call the new scene and text callback are ignored.
    if (localDB_) return *localDB_;
    LocalDBOptions options;
    options.dataFolder = dataFolder_;
    options.packageFolder = packageFolder_;
    options.preferences = &prefs_;
    options.scene = &scene;
    options.showLoadingText = std::move(showLoadingText);
    localDB_ = std::make_unique<LocalDB>(std::move(options));
    levelStore_ = std::make_unique<LocalDBLevelStore>(*localDB_);
    solutionStore_ = std::make_unique<LocalDBSolutionStore>(*localDB_);
    LocalizationDatabase::Install(*localDB_);
    return *localDB_;
}

std::filesystem::path GameSession::ContentFolder() const {
    return packageFolder_.empty() ? LocalDBOptions::BuiltContentFolder() : packageFolder_;
}

PlayerData& GameSession::CreatePlayerData(StoreServices services) {
    if (playerData_) return *playerData_;
    playerData_ = std::make_unique<PlayerData>(prefs_);
    // The settings are read here once; changing them after this call makes no link.
    if (localDB_ && serverSettings_.IsConfigured()) {
        SignInHooks signInHooks;
        signInHooks.remote = services.remote;
        serverLink_ = std::make_unique<ServerLink>(std::make_unique<platform::CurlHttpClient>(), serverSettings_,
                                                   *localDB_, playerData_.get(), &serverAnalytics_, ServerLinkHooks{},
                                                   std::move(signInHooks));
        // levelStore_ cannot be null here, since OpenStore makes it together with the store.
        levelStore_->server = serverLink_.get();
    }
    if (localDB_) localDB_->AttachPlayerData(*playerData_, serverLink_.get(), services);
    return *playerData_;
}
