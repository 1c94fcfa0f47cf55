#include "store/LocalDBSetup.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "engine/Scene.h"
#include "platform/Preferences.h"
#include "store/DbDate.h"
#include "store/LocalDB.h"
#include "store/OldInstallMigration.h"

namespace fs = std::filesystem;

void LocalDBSetup::Run() {
    ReadIdentity();
    const std::string last = ReadLastVersion();
    const bool versionChanged = db_.appVersion_ != last;

    std::error_code ec;
    const bool contentExisted = fs::exists(db_.localDB.persistentPath, ec);
    const bool playerExisted = db_.playerDB.PersistentCopyIsUsable();

    if (!db_.playerDB.CopyToPersistent(false))
        Logger::Error("PlayerDB.db: no usable player file; progress cannot be kept this run");
    db_.playerDB.connection.Open(db_.playerDB.persistentPath, Database::OpenMode::ReadWrite);
    MigrateOldInstall(contentExisted, playerExisted);
    Logger::Log("player db persistent path:" + db_.playerDB.persistentPath.string());

    PrepareContent(versionChanged);
    if (db_.localDB.connection.IsOpen() && db_.playerDB.connection.IsOpen())
        db_.localDB.connection.Attach(db_.playerDB.persistentPath, LocalDB::kPlayerSchema);
    MakePlayerFileDurable();
    if (db_.playerDB.connection.IsOpen()) ApplyUpgrade();
    if (versionChanged) AfterAppUpdate();
    db_.prefs_.Save();
    db_.CheckContent();
    LeaveLoader();
    db_.isLoggedIn = false;
    db_.isLoginFailed = false;
}

void LocalDBSetup::ReadIdentity() {
    db_.user_id = "0";
    db_.username.clear();
    db_.user_id = db_.prefs_.GetString("user_id", "0");
    Logger::Log("••• LocalDB start " + DbDate::FormatLocal(std::chrono::system_clock::now()) +
                " user_id:" + db_.user_id);
    db_.server_url = std::string(GameGlobals::server_url);
    // The stored "wizard" only mirrors the last sign-in; roles come from the server's reply alone.
    db_.isWizard = false;
}

std::string LocalDBSetup::ReadLastVersion() {
    const std::string last = db_.prefs_.GetString("last_app_version", db_.appVersion_);
    Logger::Log("Last version:" + last + " this version:" + db_.appVersion_);
    if (db_.prefs_.GetString("AppVersion", "").empty()) db_.prefs_.SetString("AppVersion", last);
    return last;
}

void LocalDBSetup::MigrateOldInstall(bool contentExisted, bool playerExisted) {
    if (!db_.playerDB.connection.IsOpen()) return;
    // An earlier attempt that failed left the old file aside: try it again.
    const fs::path pending = db_.localDB.persistentPath.parent_path() / kPendingOldInstall;
    std::error_code ec;
    if (fs::exists(pending, ec) && RunMigrationFrom(pending.string())) fs::remove(pending, ec);
    if (!contentExisted || playerExisted) return;
    if (RunMigrationFrom(db_.localDB.persistentPath.string())) return;
    // Keep the old progress until it has been carried over.
    fs::copy_file(db_.localDB.persistentPath, pending, fs::copy_options::overwrite_existing, ec);
    if (ec)
        Logger::Error("the old progress could not be kept aside: " + ec.message());
    else
        Logger::Error("the old progress is kept in " + pending.string() + " and carried over at the next start");
}

bool LocalDBSetup::RunMigrationFrom(const std::string& file) {
    Database old;
    if (!old.Open(file, Database::OpenMode::ReadOnly)) return false;
    const auto tables = old.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'LevelStats'");
    if (!tables) return false;
    if (tables->empty()) return true; // a content file of the current kind: no progress in it
    Logger::Log("This user has an oldstyle localdb");
    return OldInstallMigration::CopyProgressFromLocalDBToPlayerDB(old, db_.playerDB.connection);
}

void LocalDBSetup::PrepareContent(bool versionChanged) {
    // The version moves on only once this version's content is in place, so a
    // failed copy is tried again at the next start.
    if (db_.localDB.CopyToPersistent(versionChanged))
        db_.prefs_.SetString("last_app_version", db_.appVersion_);
    else
        Logger::Error("LocalDB001.db: the content of this version could not be installed");
    // Never created here: a missing file stays missing and is reported.
    db_.localDB.connection.Open(db_.localDB.persistentPath, Database::OpenMode::ReadWrite);
}

// Both connections write the player file. A rollback journal synced fully at
// each commit survives a kill or a power cut at any instant; a transaction
// over both files on the content connection gets SQLite's super-journal.
void LocalDBSetup::MakePlayerFileDurable() {
    if (db_.playerDB.connection.IsOpen()) {
        db_.playerDB.connection.Query("PRAGMA journal_mode = DELETE");
        db_.playerDB.connection.Execute("PRAGMA synchronous = FULL");
    }
    if (db_.localDB.connection.IsOpen() && db_.localDB.connection.HasTable("LevelStats", LocalDB::kPlayerSchema)) {
        db_.localDB.connection.Query("PRAGMA " + std::string(LocalDB::kPlayerSchema) + ".journal_mode = DELETE");
        db_.localDB.connection.Execute("PRAGMA " + std::string(LocalDB::kPlayerSchema) + ".synchronous = FULL");
    }
}

void LocalDBSetup::ApplyUpgrade() {
    if (db_.CheckDBVersion(kGoldUpgrade)) return;
    if (LocalDB::ExecuteNonQuery(db_.playerDB.connection, "ALTER TABLE User ADD COLUMN gold INTEGER;") ==
        Database::kError)
        return; // not recorded, so it is tried again
    db_.UpdateDBVersion(kGoldUpgrade);
}

void LocalDBSetup::AfterAppUpdate() {
    std::error_code ec;
    fs::remove(db_.localDB.persistentPath.parent_path() / "LocalDBtemp.db", ec);
    const auto twoWeeksAgo = std::chrono::system_clock::now() - std::chrono::hours(24 * 14);
    db_.prefs_.SetString("recent_levels", DbDate::FormatLocal(twoWeeksAgo));
}

void LocalDBSetup::LeaveLoader() {
    engine::Scene* scene = db_.options_.scene;
    if (!scene || scene->activeSceneName() != "Loader") return;
    if (db_.options_.showLoadingText) db_.options_.showLoadingText("Digging a shaft");
    scene->LoadScene("Main");
}
