/*
 * Replaces files by way of a temporary neighbour and reads files under a size limit.
 * WriteAtomically takes a name from TempFor, lets WriteFlushed fill that file, then has Publish
 * rename it over the target and flush the folder. The process id in the temporary name is also how
 * RemoveStaleTemps tells this process's files from others. Writing and reading report failure
 * through the return value and a text in `error`.
 */
#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace platform {
namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// A rename changes the folder, not the file, so the folder needs its own fsync to survive a power
// cut. A bare name such as "save.json" has an empty parent path, which means the current folder.
// Failure is ignored because the rename has already taken effect.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::filesystem::path SafeFile::TempFor(const std::filesystem::path& target) {
    auto temp = target;
    // Appends to the file name itself, so the temporary stays in the target's folder and a plain
    // rename can replace the target. In process 4711 "save.json" gives "save.json.tmp-4711".
    temp += ".tmp-" + std::to_string(::getpid());
    return temp;
}

bool SafeFile::WriteFlushed(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    size_t written = 0;
    // write may take fewer bytes than asked, so each round continues after those already written;
    // a call interrupted by a signal is repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The text is taken before close, which may change errno.
            error = ErrnoText();
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = ErrnoText();
        ::close(fd);
        return false;
    }
    // Some file systems report a write error only at close, so this result counts too.
    if (::close(fd) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

bool SafeFile::Publish(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        error = ec.message();
        // Reuses `ec`, so the rename's message has to be copied out first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool SafeFile::WriteAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    const auto temp = TempFor(target);
    if (!WriteFlushed(temp, bytes, error)) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    return Publish(temp, target, error);
}

int SafeFile::RemoveStaleTemps(const std::filesystem::path& folder) {
    const std::string own = ".tmp-" + std::to_string(::getpid());
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const auto at = name.rfind(".tmp-");
        if (at == std::string::npos || name.compare(at, std::string::npos, own) == 0) continue;
        // The suffix after the five characters of ".tmp-" must be digits and not empty: "a.tmp-12"
        // is removed, "a.tmp-" and "a.tmp-1x" stay.
        if (name.find_first_not_of("0123456789", at + 5) != std::string::npos || at + 5 == name.size()) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

std::filesystem::path SafeFile::StampedName(const std::filesystem::path& file, std::string_view tag) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + "." + std::string(tag) + "-" + stamp;
    std::filesystem::path name = base;
    std::error_code ec;
    // The first name has no counter and the next one in the same second ends in "-2". If the
    // existence check fails it returns false, which ends the loop.
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::optional<std::string> SafeFile::ReadCapped(const std::filesystem::path& file, std::size_t maxBytes,
                                                std::string& error) {
    // With O_NONBLOCK, opening a pipe that has no writer returns at once instead of hanging; the
    // type check below then rejects it. That check uses the open descriptor, so the path cannot be
    // swapped in between.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot be read: " + ErrnoText();
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                " bytes allowed";
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    // A file that grows while it is read is cut at the size it had.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot be read: " + ErrnoText();
            ::close(fd);
            return std::nullopt;
        }
        // The file became shorter after its size was taken; the resize below drops the unread tail
        // of zero bytes.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return text;
}

} // namespace platform
