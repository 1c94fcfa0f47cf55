/*
 * Gives store tests a LocalDB on two temporary folders, with both built database files copied into
 * the package folder first. Exec and Query open a connection of their own for one statement, so a
 * test can prepare or inspect a file apart from the store.
 */
#include "tests/store/db/StoreFixture.h"

#include "store/Constants.h"

namespace fs = std::filesystem;

StoreFixture::StoreFixture() {
    for (std::string_view name : {Constants::LOCAL_DB_FILENAME, Constants::PLAYER_DB_FILENAME})
        fs::copy_file(LocalDBOptions::BuiltContentFolder() / name, package.path() / name);
}

std::unique_ptr<LocalDB> StoreFixture::Start(const std::string& appVersion) {
    LocalDBOptions options;
    options.dataFolder = data.path();
    options.packageFolder = package.path();
    options.appVersion = appVersion;
    options.preferences = &prefs;
    return std::make_unique<LocalDB>(options);
}

void StoreFixture::Exec(const fs::path& file, const std::string& sql, const DbParams& params) {
    Database db;
    // A failed ASSERT returns from Exec alone; the calling test carries on.
    ASSERT_TRUE(db.Open(file, Database::OpenMode::ReadWrite));
    ASSERT_NE(db.Execute(sql, params), Database::kError) << db.LastError();
}

DbRows StoreFixture::Query(const fs::path& file, const std::string& sql, const DbParams& params) {
    Database db;
    if (!db.Open(file, Database::OpenMode::ReadOnly)) return {};
    return db.Rows(sql, params);
}

std::vector<fs::path> StoreFixture::DamagedCopies(const std::string& name) const {
    std::vector<fs::path> copies;
    const std::string prefix = name + ".damaged-";
    for (const auto& entry : fs::directory_iterator(data.path())) {
        const std::string file = entry.path().filename().string();
        // A journal beside a copy starts with the same prefix, so it has to be left out or one
        // copy would count twice.
        if (file.rfind(prefix, 0) == 0 && file.find("-journal") == std::string::npos) copies.push_back(entry.path());
    }
    return copies;
}
