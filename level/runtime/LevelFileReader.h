#pragma once
#include <filesystem>
#include <optional>
#include <string>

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

    static std::optional<Content> Read(const std::filesystem::path& file, std::string& error);
};
