#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Whole-text files in a folder. Never throws: failures are logged and Load
// then gives empty text.
class SaveLoadUtil {
public:
    // Written to a temporary file first and renamed over the old one, so a
    // failed save never leaves a half-written file.
    static bool Save(const std::filesystem::path& folder, std::string_view fileName, std::string_view text);
    static std::string Load(const std::filesystem::path& folder, std::string_view fileName);
};
