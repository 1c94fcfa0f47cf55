#pragma once
#include <string>

class LocalDB;

// The start-up of the store: copies, migration, attach and the upgrade step,
// in the order the game relies on.
class LocalDBSetup {
public:
    // Where the progress of an old install waits when it could not be carried over.
    static constexpr const char* kPendingOldInstall = "LocalDBold.db";
    static constexpr const char* kGoldUpgrade = "db-update-gold";

    explicit LocalDBSetup(LocalDB& db) : db_(db) {}
    void Run();

private:
    void ReadIdentity();
    std::string ReadLastVersion();
    void MigrateOldInstall(bool contentExisted, bool playerExisted);
    bool RunMigrationFrom(const std::string& file);
    void PrepareContent(bool versionChanged);
    void MakePlayerFileDurable();
    void ApplyUpgrade();
    void AfterAppUpdate();
    void LeaveLoader();

    LocalDB& db_;
};
