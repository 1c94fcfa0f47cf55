#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// File handling that neither loses a player's file nor trusts one from outside.
class SafeFile {
public:
    // A temporary name beside `target`, unique to this process, so two
    // processes never write the same temporary file.
    static std::filesystem::path TempFor(const std::filesystem::path& target);
    // All bytes written and flushed to disk; `error` says why not.
    static bool WriteFlushed(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Renames a complete temporary file over `target` and flushes the folder.
    static bool Publish(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& error);
    // Flushed temporary file, then renamed over `target`: a kill leaves the old or the new file.
    static bool WriteAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);
    // Removes the temporary files of other processes in `folder` (left by a
    // copy that was killed); only for the holder of the folder's lock.
    static int RemoveStaleTemps(const std::filesystem::path& folder);
    // `file` + "." + tag + "-" + the local time, with a counter when taken, so
    // a damaged copy kept earlier is never overwritten.
    static std::filesystem::path StampedName(const std::filesystem::path& file, std::string_view tag);
    // The whole file when it is a regular file of at most `maxBytes`; the size
    // is checked before reading, and no more than that is ever read.
    static std::optional<std::string> ReadCapped(const std::filesystem::path& file, std::size_t maxBytes,
                                                 std::string& error);
};

} // namespace platform
