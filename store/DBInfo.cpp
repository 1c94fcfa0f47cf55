/*
 * Keeps one database file installed: it judges the copy in the data folder, moves a damaged one
 * aside, and puts the packaged bytes in its place. CopyToPersistent drives this, asking
 * PersistentCopyIsUsable first and handing the bytes to WriteVerifiedCopy when a copy is needed.
 * The same DatabaseFileCheck with the same table list judges both the old copy and the new one.
 * Expected I/O failures are logged and returned as false.
 */
#include "store/DBInfo.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "core/Logger.h"
#include "platform/SafeFile.h"
#include "store/DatabaseFileCheck.h"

namespace {

constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Appends to the file name itself, where operator/ would name a child: "PlayerDB.db" with "-wal"
// gives "PlayerDB.db-wal". The path is taken by value, so the caller's stays unchanged.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

// An unreadable file gives nothing, while an empty one gives an empty vector; CopyToPersistent
// refuses both.
std::optional<std::vector<char>> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace

DBInfo::DBInfo(std::string_view name, const std::filesystem::path& packageFolder,
               const std::filesystem::path& dataFolder, std::vector<std::string_view> requiredTables) :
    streamingPath(packageFolder / name),
    persistentPath(dataFolder / name), filename(name), requiredTables_(std::move(requiredTables)) {}

std::filesystem::path DBInfo::DamagedPath() const { return platform::SafeFile::StampedName(persistentPath, "damaged"); }

bool DBInfo::PersistentCopyIsUsable() {
    std::error_code ec;
    if (!std::filesystem::exists(persistentPath, ec)) return false;
    const auto check = DatabaseFileCheck::Check(persistentPath, requiredTables_);
    if (check.ok) return true;
    // Taken once and kept, because the main file and its side files must share one new name.
    const auto aside = DamagedPath();
    Logger::Error(filename + ": the copy in " + persistentPath.string() + " " + check.problem + "; it is kept as " +
                  aside.string() + " and replaced from the package");
    std::filesystem::rename(persistentPath, aside, ec);
    if (ec) {
        // The damaged file then stays in place, and the false answer lets CopyToPersistent go on
        // to publish a new copy over it.
        Logger::Error(filename + ": could not set the damaged copy aside: " + ec.message());
        return false;
    }
    // What SQLite left beside the file belongs to the damaged copy: it goes
    // with it, under the name SQLite looks for next to the new name.
    for (const char* suffix : kSideFiles) {
        if (!std::filesystem::exists(WithSuffix(persistentPath, suffix), ec)) continue;
        std::filesystem::rename(WithSuffix(persistentPath, suffix), WithSuffix(aside, suffix), ec);
    }
    return false;
}

// The usability check runs even with replaceExisting set, so a damaged copy is still set aside
// before it is replaced.
bool DBInfo::CopyToPersistent(bool replaceExisting) {
    const bool present = PersistentCopyIsUsable();
    if (present && !replaceExisting) {
        Logger::Log(filename + ": db was found in " + persistentPath.string());
        return true;
    }
    Logger::Log(filename + " was not in persistentPath, copy now!");
    const auto bytes = ReadAll(streamingPath);
    if (!bytes || bytes->empty()) {
        Logger::Error(filename + ": Could not load DataBase from " + streamingPath.string());
        return false;
    }
    Logger::Log(filename + " db loaded");
    Logger::Log(filename + ": bytes:" + std::to_string(bytes->size()));
    if (!WriteVerifiedCopy(*bytes)) return false;
    // Set after publishing, so it means that this run installed the file; keeping a copy already
    // there leaves it false.
    isNew = true;
    Logger::Log(filename + ": copied from " + streamingPath.string() + " to " + persistentPath.string());
    return true;
}

// The order matters: the temporary file is flushed and checked while the old file is untouched,
// and the rename comes last.
bool DBInfo::WriteVerifiedCopy(const std::vector<char>& bytes) {
    const auto temp = platform::SafeFile::TempFor(persistentPath);
    std::error_code ec;
    std::string error;
    if (!platform::SafeFile::WriteFlushed(temp, std::string_view(bytes.data(), bytes.size()), error)) {
        Logger::Error(filename + ": Copy Fail with Exception " + error);
        std::filesystem::remove(temp, ec);
        return false;
    }
    const auto check = DatabaseFileCheck::Check(temp, requiredTables_);
    if (!check.ok) {
        Logger::Error(filename + ": the packaged copy " + streamingPath.string() + " " + check.problem);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // A journal left by an interrupted session belongs to the old file and
    // would be rolled back into the new one.
    for (const char* suffix : kSideFiles) std::filesystem::remove(WithSuffix(persistentPath, suffix), ec);
    if (!platform::SafeFile::Publish(temp, persistentPath, error)) {
        Logger::Error(filename + ": Copy Fail with Exception " + error);
        return false;
    }
    return true;
}
