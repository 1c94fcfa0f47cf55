#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON from outside (level files, content files): sizes and nesting are
// bounded before anything is built, and every fault is one line naming
// where it is (line and column for the text, the member for a value).
class JsonText {
public:
    // Level and content files are a few kilobytes; a few megabytes is not one.
    static constexpr std::size_t MaxFileBytes = 4u << 20;
    // Level definitions nest five deep; anything far beyond is hostile.
    static constexpr int MaxDepth = 64;

    // The parsed text, or nothing with `error` set ("line L, column C: ...").
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string& error);
    // A regular file of at most MaxFileBytes, read and parsed; `error` names the file.
    static std::optional<nlohmann::ordered_json> ReadFile(const std::filesystem::path& file, std::string& error);

    // A member that must be a whole number in int range when present;
    // false with `error` naming it when it is of another type or too large.
    static bool ReadInt(const nlohmann::ordered_json& object, const char* key, int& value, std::string& error);
    static bool ReadFloat(const nlohmann::ordered_json& object, const char* key, float& value, std::string& error);
    static bool ReadText(const nlohmann::ordered_json& object, const char* key, std::string& value, std::string& error);
};
