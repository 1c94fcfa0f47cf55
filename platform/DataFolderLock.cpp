/*
 * Keeps a second process out of a data folder by holding a flock on a file in it. Acquire opens
 * and locks the file, then hands the descriptor to an object that owns it. Moves pass that
 * ownership on, and closing the descriptor gives up the lock.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const auto file = folder / fileName;
    // Opened without O_TRUNC, because the file may hold the process number of the copy that has
    // the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + file.string() + ": " + std::error_code(errno, std::generic_category()).message();
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other copy to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char holder[32] = {};
        const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        const std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
        error = "another copy of the game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                " is using the data folder " + folder.string();
        ::close(fd);
        return std::nullopt;
    }
    // For the message a second copy shows; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid());
    // Emptied first, or a shorter number would keep old digits: 87 written over 12345 would read
    // 87345.
    const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
    static_cast<void>(noted);
    return DataFolderLock(fd);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
