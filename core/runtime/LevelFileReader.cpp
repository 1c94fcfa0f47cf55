/*
 * Reads a level file in one of two shapes: a bare level definition, or a row object that holds the
 * definition under "leveldata". The definition is picked out, its soil rows are turned into a flat
 * cell list, and LevelData and the validator then judge the result. The first failure ends the
 * read with no content and a message in error, which is left alone on success.
 */
#include "core/runtime/LevelFileReader.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/GameGlobals.h"
#include "core/LevelDataValidator.h"

namespace {

using Json = nlohmann::ordered_json;

// Expects "soilRows" to be present, as Read checks, because indexing a missing key would add it.
// The definition is changed only after all rows have passed.
bool RowsToSoil(Json& definition, std::string& error) {
    const Json& rows = definition["soilRows"];
    if (!rows.is_array() || rows.size() != static_cast<std::size_t>(GameGlobals::soilRows)) {
        error = "\"soilRows\" must be " + std::to_string(GameGlobals::soilRows) + " texts";
        return false;
    }
    const std::size_t columns = GameGlobals::soilColumns;
    std::vector<int> cells(rows.size() * columns, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An entry that isn't a text becomes an empty line, so the width check below reports it
        // too.
        const std::string line = rows[i].is_string() ? rows[i].get<std::string>() : std::string{};
        if (line.size() != columns || line.find_first_not_of("012") != std::string::npos) {
            error = "soil row " + std::to_string(i + 1) + " must be " + std::to_string(columns) + " cells of 0, 1 or 2";
            return false;
        }
        const std::size_t row = rows.size() - 1 - i; // the first line is the top row
        // Cells run from the bottom row up: with 3 rows, the first line fills row 2 and cell 0 is
        // the first character of the last line. The check above keeps each value within 0 to 2.
        for (std::size_t x = 0; x < columns; ++x) cells[x + row * columns] = line[x] - '0';
    }
    definition["soilItems"] = cells;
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
    // The last argument turns parse exceptions off; malformed text gives a discarded value, caught
    // by the next check.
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
        // Keys that are absent read as 0, so a row needs no more than its "leveldata".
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
    // The test for a missing result must come first, since the validator is handed the
    // dereferenced value.
    if (!data || !LevelDataValidator::Validate(*data)) {
        error = file.string() + ": the level definition is not valid";
        return std::nullopt;
    }
    content.data = std::move(*data);
    // Written from the stored data once it has passed, so the row and content.data describe the
    // same level even when the file used "soilRows".
    if (content.row) content.row->leveldata = content.data.ToJson();
    return content;
}
