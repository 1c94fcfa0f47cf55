#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/LevelData.h"
#include "store/records/Level.h"

// Reads one level file of content/levels: a level row whose "leveldata" is
// the definition (the grid may be drawn as "soilRows", top row first), or a
// bare definition. Every problem is one line in `error`.
class LevelFileReader {
public:
    struct Content {
        std::optional<Level> row;
        LevelData data;
    };

    // Files above JsonText::MaxFileBytes, or not regular files, are refused before reading.
    static std::optional<Content> Read(const std::filesystem::path& file, std::string& error);
    static std::optional<Content> FromText(std::string_view text, std::string& error);

private:
    static std::optional<Content> FromJson(const nlohmann::ordered_json& json, std::string& error);
};
