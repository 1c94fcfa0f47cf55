/*
 * Saves texts into a temporary folder and reads them back, covering success, a missing file, a
 * failed write and an unreadable path. Results come back as plain return values, so the captured
 * log is what tells a missing file from a failed read.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/SaveLoadUtil.h"
#include "support/TestSupport.h"

namespace {

TEST(SaveLoadUtilTest, SavesAndLoadsWholeTexts) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // The length counts 6 bytes for the token line, 1 for the zero and 9 for the rest; without it
    // the text would stop at the zero.
    const std::string text = std::string("token\n\0with zero", 16);
    EXPECT_TRUE(SaveLoadUtil::Save(dir.path(), "FCMToken.bin", text));
    EXPECT_TRUE(log.Contains(":: SaveLoadUtil : saved successfully"));
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), "FCMToken.bin"), text);
    EXPECT_TRUE(log.Contains(":: SaveLoadUtil : Data loaded successfully"));
    // A shorter text must replace the longer one completely, leaving no old tail behind.
    EXPECT_TRUE(SaveLoadUtil::Save(dir.path(), "FCMToken.bin", "short"));
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), "FCMToken.bin"), "short");
}

TEST(SaveLoadUtilTest, MissingFileIsEmptyWithoutError) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), "custom.bin"), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST(SaveLoadUtilTest, FailedSaveIsLoggedAndKeepsTheOldFile) {
    testsupport::TempDir dir;
    ASSERT_TRUE(SaveLoadUtil::Save(dir.path(), "custom.bin", "old"));
    testsupport::LogCapture log;
    EXPECT_FALSE(SaveLoadUtil::Save(dir.path() / "no-such-folder", "custom.bin", "new"));
    EXPECT_TRUE(log.Contains(":: SaveLoadUtil : Error saving data :: Message : "));
    // A folder in the file's place cannot be replaced by the rename.
    std::filesystem::create_directories(dir / "taken.bin" / "inside");
    EXPECT_FALSE(SaveLoadUtil::Save(dir.path(), "taken.bin", "new"));
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), "custom.bin"), "old");
    // After the failed rename the temporary file has to be gone as well.
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.bin.tmp"));
}

TEST(SaveLoadUtilTest, UnreadableFileIsLoggedAndEmpty) {
    testsupport::TempDir dir;
    // A folder exists under the name but cannot be read as a file, which separates this case from
    // the silent missing one.
    std::filesystem::create_directories(dir / "folder.bin");
    testsupport::LogCapture log;
    EXPECT_EQ(SaveLoadUtil::Load(dir.path(), "folder.bin"), "");
    EXPECT_TRUE(log.Contains(":: SaveLoadUtil : Error loading data :: Message : "));
}

} // namespace
