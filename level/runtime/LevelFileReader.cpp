#include "level/runtime/LevelFileReader.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/SoilRows.h"
#include "core/LevelDataValidator.h"

namespace {

using Json = nlohmann::ordered_json;

bool RowsToSoil(Json& definition, std::string& error) {
    const auto cells = SoilRows::ToCells(definition["soilRows"], error);
    if (!cells) return false;
    definition["soilItems"] = *cells;
    definition.erase("soilRows");
    return true;
}

} // namespace

std::optional<LevelFileReader::Content> LevelFileReader::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read level file " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    Content content;
    Json definition = json;
    if (json.contains("leveldata")) {
        if (!json["leveldata"].is_object()) {
            error = file.string() + ": \"leveldata\" must be the level definition object";
            return std::nullopt;
        }
        definition = json["leveldata"];
        Level row;
        row.id = json.value("id", 0);
        row.stage_id = json.value("stage_id", 0);
        row.state = json.value("state", 0);
        row.difficulty = json.value("difficulty", 0);
        content.row = row;
    }
    if (definition.contains("soilRows") && !RowsToSoil(definition, error)) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    auto data = LevelData::FromJson(definition.dump());
    if (!data || !LevelDataValidator::Validate(*data)) {
        error = file.string() + ": the level definition is not valid";
        return std::nullopt;
    }
    content.data = std::move(*data);
    if (content.row) content.row->leveldata = content.data.ToJson();
    return content;
}
