/*
 * Checks the clean-up of temporary files left by other processes and the size limit on reading a
 * file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/SafeFile.h"
#include "support/TestSupport.h"

using platform::SafeFile;

TEST(SafeFile, StaleTemporariesOfOtherProcessesGoOwnAndOtherFilesStay) {
    testsupport::TempDir dir;
    const std::string own = "prefs.json.tmp-" + std::to_string(getpid());
    // Only the first two names end in another process's number. The rest have this process's
    // number, a suffix that is not a number, or none at all.
    for (const std::string name :
         {"prefs.json.tmp-123", "PlayerDB.db.tmp-77", own.c_str(), "notes.tmp-x1", "prefs.json", "level.tmp-"})
        std::ofstream(dir / name) << "x";
    EXPECT_EQ(SafeFile::RemoveStaleTemps(dir.path()), 2);
    for (const std::string name : {own.c_str(), "notes.tmp-x1", "prefs.json", "level.tmp-"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-123"));
}

TEST(SafeFile, ReadCappedRefusesBeforeReading) {
    testsupport::TempDir dir;
    std::ofstream(dir / "big") << std::string(100, 'a');
    std::string error;
    EXPECT_EQ(SafeFile::ReadCapped(dir / "big", 100, error), std::string(100, 'a'));
    // The limit is inclusive: 100 bytes pass at 100 and are refused at 99.
    EXPECT_FALSE(SafeFile::ReadCapped(dir / "big", 99, error));
    EXPECT_NE(error.find("more than the 99 bytes"), std::string::npos) << error;
    // This device never ends, so a read without the file type check would not stop by itself.
    EXPECT_FALSE(SafeFile::ReadCapped("/dev/zero", 99, error));
    EXPECT_EQ(error, "is not a regular file");
    EXPECT_FALSE(SafeFile::ReadCapped(dir / "missing", 99, error));
}
