#include "tools/content_builder/LevelFile.h"

#include <string>

#include "core/GameGlobals.h"
#include "core/LevelData.h"
#include "core/SoilRows.h"
#include "tools/content_builder/ContentError.h"

namespace {

template <class T>
T Required(const std::filesystem::path& file, const nlohmann::ordered_json& json, const char* key) {
    if (!json.contains(key)) throw ContentError(file.string() + ": missing \"" + key + "\"");
    try {
        return json.at(key).get<T>();
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file.string() + ": \"" + key + "\" " + e.what());
    }
}

} // namespace

Level LevelFile::Read(const std::filesystem::path& file, const nlohmann::ordered_json& json) {
    Level level;
    level.id = Required<int>(file, json, "id");
    if (file.stem().string() != std::to_string(level.id))
        throw ContentError(file.string() + ": the file is not named after its id " + std::to_string(level.id));
    level.stage_id = Required<int>(file, json, "stage_id");
    level.sort_order = Required<float>(file, json, "sort_order");
    level.creator = json.value("creator", 0);
    level.last_change = Required<std::string>(file, json, "last_change");
    level.state = Required<int>(file, json, "state");
    level.uploaded = 1;
    level.difficulty = json.value("difficulty", 0);
    level.live_date = json.value("live_date", std::string{});
    if (!json.contains("leveldata") || !json["leveldata"].is_object())
        throw ContentError(file.string() + ": \"leveldata\" must be the level definition object");
    level.leveldata = DefinitionText(file, json["leveldata"], level.id);
    return level;
}

std::string LevelFile::DefinitionText(const std::filesystem::path& file, nlohmann::ordered_json definition, int id) {
    if (definition.contains("soilRows")) {
        definition["soilItems"] = SoilFromRows(file, definition["soilRows"]);
        definition.erase("soilRows");
    }
    const auto data = LevelData::FromJson(definition.dump());
    if (!data) throw ContentError(file.string() + ": the level definition does not read (see the error above)");
    if (data->level_id != id)
        throw ContentError(file.string() + ": leveldata.level_id " + std::to_string(data->level_id) +
                           " differs from the id " + std::to_string(id));
    if (static_cast<int>(data->soilItems.size()) != GameGlobals::soilColumns * GameGlobals::soilRows)
        throw ContentError(file.string() + ": the soil grid has " + std::to_string(data->soilItems.size()) +
                           " cells, not " + std::to_string(GameGlobals::soilColumns * GameGlobals::soilRows));
    // Stored in the game's own compact form.
    return data->ToJson();
}

std::vector<int> LevelFile::SoilFromRows(const std::filesystem::path& file, const nlohmann::ordered_json& rows) {
    std::string error;
    const auto cells = SoilRows::ToCells(rows, error);
    if (!cells) throw ContentError(file.string() + ": " + error);
    return *cells;
}
