/*
 * Converts one parsed level file into a Level row. Read fills the row's own fields, then
 * DefinitionText checks the nested definition and serialises it again as the row's leveldata text.
 * The id ties everything together: file name, row and definition must agree on it. A soil grid
 * drawn as rows is converted before the definition is parsed, so both spellings pass the same
 * checks.
 */
#include "tools/content_builder/LevelFile.h"

#include <string>

#include "core/GameGlobals.h"
#include "core/JsonText.h"
#include "core/LevelData.h"
#include "core/SoilRows.h"
#include "tools/content_builder/ContentError.h"

namespace {

// Every check names the file and the field; a number out of range is refused
// before any conversion.
void Check(const std::filesystem::path& file, bool ok, const std::string& error) {
    // The error is taken by reference because callers fill it in the same argument list: whichever
    // argument is evaluated first, the text is complete by the time it is read here.
    if (!ok) throw ContentError(file.string() + ": " + error);
}

void Require(const std::filesystem::path& file, const nlohmann::ordered_json& json, const char* key) {
    if (!json.contains(key)) throw ContentError(file.string() + ": missing \"" + key + "\"");
}

} // namespace

Level LevelFile::Read(const std::filesystem::path& file, const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw ContentError(file.string() + ": must be a level object");
    Level level;
    std::string error;
    // The readers accept an absent member and leave the field as it was, so required ones are
    // tested first. creator, difficulty and live_date are not listed and may be left out.
    for (const char* key : {"id", "stage_id", "sort_order", "last_change", "state"}) Require(file, json, key);
    Check(file, JsonText::ReadInt(json, "id", level.id, error), error);
    // Compared as text, so id 7 needs 7.json and 07.json is refused. This also keeps ids unique
    // within the folder.
    if (file.stem().string() != std::to_string(level.id))
        throw ContentError(file.string() + ": the file is not named after its id " + std::to_string(level.id));
    Check(file, JsonText::ReadInt(json, "stage_id", level.stage_id, error), error);
    Check(file, JsonText::ReadFloat(json, "sort_order", level.sort_order, error), error);
    Check(file, JsonText::ReadInt(json, "creator", level.creator, error), error);
    Check(file, JsonText::ReadText(json, "last_change", level.last_change, error), error);
    Check(file, JsonText::ReadInt(json, "state", level.state, error), error);
    // Set for each level, not read from the file.
    level.uploaded = 1;
    Check(file, JsonText::ReadInt(json, "difficulty", level.difficulty, error), error);
    Check(file, JsonText::ReadText(json, "live_date", level.live_date, error), error);
    if (!json.contains("leveldata") || !json["leveldata"].is_object())
        throw ContentError(file.string() + ": \"leveldata\" must be the level definition object");
    level.leveldata = DefinitionText(file, json["leveldata"], level.id);
    return level;
}

// Takes the definition by value, because it is edited below while the caller's JSON stays
// unchanged.
std::string LevelFile::DefinitionText(const std::filesystem::path& file, nlohmann::ordered_json definition, int id) {
    if (definition.contains("soilRows")) {
        // Replaces any soilItems already present, so soilRows wins when a file has both.
        definition["soilItems"] = SoilFromRows(file, definition["soilRows"]);
        definition.erase("soilRows");
    }
    std::string error;
    const auto data = LevelData::FromJson(definition, error);
    if (!data) throw ContentError(file.string() + ": the level definition does not read: " + error);
    // The id is held both in the row and inside the definition; a copied level with only one of
    // them changed stops here.
    if (data->level_id != id)
        throw ContentError(file.string() + ": leveldata.level_id " + std::to_string(data->level_id) +
                           " differs from the id " + std::to_string(id));
    // Tested on the parsed data, so it also covers a grid written directly as soilItems.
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
