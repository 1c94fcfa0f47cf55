#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "store/commands/CommandContext.h"
#include "store/server/IServerLink.h"
#include "store/server/ServerConnection.h"
#include "store/signin/SignInHooks.h"

class LocalDB;
class PlayerData;
class SignIn;

// The store's server operations: each makes one command and runs it. The
// link owns the connection, so replies and retries end with it.
class ServerLink : public IServerLink {
public:
    ServerLink(std::unique_ptr<platform::IHttpClient> http, ServerSettings settings, LocalDB& localDB,
               PlayerData* player, IServerReporting* reporting = nullptr, ServerLinkHooks hooks = {},
               SignInHooks signInHooks = {});
    ~ServerLink() override;
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    ServerConnection& connection() { return connection_; }
    CommandContext& context() { return ctx_; }
    // Once a frame: replies, then the retries that are due.
    void Update(double now) { connection_.Update(now); }

    // The start-up's sign-in; it ends in IsLoggedIn or IsLoginFailed.
    void SignIn();
    void LoginAsGuest();
    // Offline mode (also when the device has no connection at start).
    void LoginFailed();
    bool IsLoggedIn() const;
    bool IsLoginFailed() const;
    ::SignIn& signIn() { return *signIn_; }

    // The start-up's syncs; a level sync that ended either way sets this.
    bool isLevelSyncCompleted = false;
    void SyncLevels(const std::string& last_sync);
    void SyncStages(const std::string& last_sync);
    void SyncSolutions(const std::string& last_sync, int limit);
    void SyncProducts(const std::string& last_sync);
    void SyncAppConfig() {}
    void SyncMyLevels();
    void SyncShowroom();
    void SyncSolution(int level_id);
    void GetSolution(int level_id) override;
    void GetSpecificLevel(int level_id);
    void GetCurrentDate(std::function<void(bool ok, const std::string& date)> callback);

    void SetLevelRating(int level_id, int rating);
    void ReportLevelSkipped(int level_id) override;
    void UploadLevelStats(const LevelStats& stats, bool important, Reply done) override;
    void UpdateLevelRestart(int levelId) override;
    void UpdateLevelSolutionUnlocked(int levelId) override;
    void ConsumeSolution(int total) override;
    void UploadCoins(int total) override;
    void UploadTotalCoins(int earned) override;
    void UpdateStars(int total) override;
    void UpdateCaveLevel(int total) override;
    void UpdateHappinessPoints(int total) override;
    void UploadFurnitureDetails(const std::string& furnitureDetailsJson);
    void UpdateDeviceToken(const std::string& deviceToken);
    // The editor's compressed recording, on the plain sender.
    void UploadCompressedSolution(int level_id, const std::string& compressed);

private:
    ServerConnection connection_;
    CommandContext ctx_;
    std::unique_ptr<::SignIn> signIn_;
};
