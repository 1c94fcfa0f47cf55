#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/Database.h"

// One database file: the packaged copy and the persistent one in the data folder.
class DBInfo {
public:
    DBInfo(std::string_view filename, const std::filesystem::path& packageFolder,
           const std::filesystem::path& dataFolder, std::vector<std::string_view> requiredTables);

    Database connection;
    std::filesystem::path streamingPath;
    std::filesystem::path persistentPath;
    bool isNew = false;
    std::string filename;

    // Whether the persistent copy is usable; a damaged one is logged and set
    // aside (renamed, not deleted) so that a copy can take its place.
    bool PersistentCopyIsUsable();
    // Makes sure a verified persistent copy exists. The packaged bytes go to a
    // temporary file that is flushed, checked and then renamed, so a failed or
    // interrupted copy never leaves a file that counts as present. False when
    // no usable copy could be made (an existing copy then stays as it was).
    bool CopyToPersistent(bool replaceExisting);
    // A new name for a damaged copy, never one used before.
    std::filesystem::path DamagedPath() const;

private:
    bool WriteVerifiedCopy(const std::vector<char>& bytes);
    std::vector<std::string_view> requiredTables_;
};
