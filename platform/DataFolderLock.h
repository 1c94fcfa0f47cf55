#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// One copy of the game per data folder: an exclusive lock on a file in it,
// held for the life of the process and released by the system when the
// process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* fileName = "sandpath.lock";

    // The lock, or nothing with `error` saying why (another copy holds it,
    // naming its process when known, or the file cannot be made).
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
