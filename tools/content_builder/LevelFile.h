#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

#include "store/records/Level.h"

// One level file: the level row's fields and its definition. The definition
// may draw its soil grid as "soilRows", twelve cells a line, top row first,
// which is turned into the stored "soilItems".
class LevelFile {
public:
    static Level Read(const std::filesystem::path& file, const nlohmann::ordered_json& json);

private:
    static std::string DefinitionText(const std::filesystem::path& file, nlohmann::ordered_json definition, int id);
    static std::vector<int> SoilFromRows(const std::filesystem::path& file, const nlohmann::ordered_json& rows);
};
