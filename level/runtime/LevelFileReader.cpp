/*
 * Turns level text into a checked definition, with a row beside it when the file has one. Read and
 * FromText differ only in where the JSON comes from; both hand it to FromJson, which finds the
 * definition, converts a drawn grid and then parses it. A failure at any step gives nullopt with
 * the reason in the error text.
 */
#include "level/runtime/LevelFileReader.h"

#include <nlohmann/json.hpp>

#include "core/JsonText.h"
#include "core/SoilRows.h"

namespace {

using Json = nlohmann::ordered_json;

// Replaces the drawn rows with the cell list; when the rows do not convert, the definition is left
// as it was.
bool RowsToSoil(Json& definition, std::string& error) {
    const auto cells = SoilRows::ToCells(definition["soilRows"], error);
    if (!cells) return false;
    definition["soilItems"] = *cells;
    definition.erase("soilRows");
    return true;
}

} // namespace

std::optional<LevelFileReader::Content> LevelFileReader::Read(const std::filesystem::path& file, std::string& error) {
    const auto json = JsonText::ReadFile(file, error);
    if (!json) return std::nullopt;
    auto content = FromJson(*json, error);
    // Only here is the file known, so its path is put before the reason.
    if (!content) error = file.string() + ": " + error;
    return content;
}

std::optional<LevelFileReader::Content> LevelFileReader::FromText(std::string_view text, std::string& error) {
    const auto json = JsonText::Parse(text, error);
    return json ? FromJson(*json, error) : std::nullopt;
}

std::optional<LevelFileReader::Content> LevelFileReader::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    Content content;
    const Json* definition = &json;
    Json drawn;
    if (json.contains("leveldata")) {
        if (!json["leveldata"].is_object()) {
            error = "\"leveldata\" must be the level definition object";
            return std::nullopt;
        }
        definition = &json["leveldata"];
        Level row;
        if (!JsonText::ReadInt(json, "id", row.id, error) ||
            !JsonText::ReadInt(json, "stage_id", row.stage_id, error) ||
            !JsonText::ReadInt(json, "state", row.state, error) ||
            !JsonText::ReadInt(json, "difficulty", row.difficulty, error))
            return std::nullopt;
        content.row = row;
    }
    if (definition->contains("soilRows")) {
        // The input is const, so the conversion works on a copy, declared outside this block
        // because the pointer still refers to it when the definition is parsed.
        drawn = *definition;
        if (!RowsToSoil(drawn, error)) return std::nullopt;
        definition = &drawn;
    }
    // Validated by the reading itself; findings are logged there once.
    auto data = LevelData::FromJson(*definition, error);
    if (!data) {
        error = "the level definition is not valid: " + error;
        return std::nullopt;
    }
    content.data = std::move(*data);
    // The row's text is written from the parsed data, so both describe the same level.
    if (content.row) content.row->leveldata = content.data.ToJson();
    return content;
}
