#include "store/DBInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "core/Logger.h"
#include "store/DatabaseFileCheck.h"

namespace {

std::optional<std::vector<char>> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Whole buffer to disk and flushed, so a rename after it publishes complete bytes.
bool WriteFlushed(const std::filesystem::path& file, const std::vector<char>& bytes, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::error_code(errno, std::generic_category()).message();
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) error = std::error_code(errno, std::generic_category()).message();
    return ::close(fd) == 0 && synced;
}

} // namespace

DBInfo::DBInfo(std::string_view name, const std::filesystem::path& packageFolder,
               const std::filesystem::path& dataFolder, std::vector<std::string_view> requiredTables)
    : streamingPath(packageFolder / name), persistentPath(dataFolder / name), filename(name),
      requiredTables_(std::move(requiredTables)) {}

std::filesystem::path DBInfo::DamagedPath() const {
    auto path = persistentPath;
    path += ".damaged";
    return path;
}

bool DBInfo::PersistentCopyIsUsable() {
    std::error_code ec;
    if (!std::filesystem::exists(persistentPath, ec)) return false;
    const auto check = DatabaseFileCheck::Check(persistentPath, requiredTables_);
    if (check.ok) return true;
    Logger::Error(filename + ": the copy in " + persistentPath.string() + " " + check.problem +
                  "; it is kept as " + DamagedPath().string() + " and replaced from the package");
    std::filesystem::rename(persistentPath, DamagedPath(), ec);
    if (ec) Logger::Error(filename + ": could not set the damaged copy aside: " + ec.message());
    return false;
}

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
    isNew = true;
    Logger::Log(filename + ": copied from " + streamingPath.string() + " to " + persistentPath.string());
    return true;
}

bool DBInfo::WriteVerifiedCopy(const std::vector<char>& bytes) {
    auto temp = persistentPath;
    temp += ".tmp";
    std::error_code ec;
    std::string error;
    if (!WriteFlushed(temp, bytes, error)) {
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
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        auto side = persistentPath;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    std::filesystem::rename(temp, persistentPath, ec);
    if (ec) {
        Logger::Error(filename + ": Copy Fail with Exception " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
