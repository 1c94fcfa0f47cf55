#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "support/TestSupport.h"

// A data folder and a package folder (a copy of the built content, so a test
// may damage or change it), with in-memory preferences.
class StoreFixture : public ::testing::Test {
public:
    // Runs one statement on a file outside the store.
    static void Exec(const std::filesystem::path& file, const std::string& sql, const DbParams& params = {});
    static DbRows Query(const std::filesystem::path& file, const std::string& sql, const DbParams& params = {});

protected:
    StoreFixture();

    std::unique_ptr<LocalDB> Start(const std::string& appVersion = "1.0.0");
    std::filesystem::path DataFile(const std::string& name) const { return data / name; }
    std::filesystem::path PackageFile(const std::string& name) const { return package / name; }
    // The copies of a data file that the store set aside as damaged.
    std::vector<std::filesystem::path> DamagedCopies(const std::string& name) const;
    testsupport::TempDir data;
    testsupport::TempDir package;
    platform::Preferences prefs;
};
