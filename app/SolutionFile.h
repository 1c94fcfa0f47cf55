#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/solution/Solution.h"

// A solution kept in a file as its stored text (compressed or plain JSON).
// Every problem is one line in `error`, naming the file.
class SolutionFile {
public:
    // As much as a compressed solution may announce unpacked.
    static constexpr std::size_t maxBytes = 16u << 20;
    // Files above maxBytes, or not regular files, are refused before reading.
    static std::optional<Solution> Read(const std::filesystem::path& file, std::string& error);
    // Atomic: a kill leaves the old file or the new one.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
};
