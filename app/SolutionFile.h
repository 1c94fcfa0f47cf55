#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/solution/Solution.h"

// A solution kept in a file as its stored text (compressed or plain JSON).
// Every problem is one line in `error`, naming the file.
class SolutionFile {
public:
    static std::optional<Solution> Read(const std::filesystem::path& file, std::string& error);
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
};
