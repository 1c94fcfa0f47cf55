/*
 * Builds levels in a default state and converts them to and from JSON text. Reading runs as a
 * chain: the text overloads parse and pass the object on, and the last one fills a default level
 * and validates it before handing it out. Only the overload without an error argument logs the
 * reason for a refusal.
 */
#include "core/LevelData.h"

#include <algorithm>
#include <exception>

#include "core/GameGlobals.h"
#include "core/JsonText.h"
#include "core/LevelDataJson.h"
#include "core/LevelDataValidator.h"
#include "core/Logger.h"
#include "core/SoilGrid.h"

namespace {

const glm::vec2 kDefaultExitPos{30.0f, 20.0f};

} // namespace

LevelData::LevelData(int /*level*/, int /*stageIndex*/) {
    creator.clear();
    zoomToFitCellsX = 8.0f;
    // Any count that is not positive makes the call below count anew; after Reset there are no
    // obstacles, so it becomes 0.
    LevelCoinCount = -1;
    Reset();
    GetCoinsCountInCurrentLevel();
}

void LevelData::Reset() {
    minerItems.clear();
    obstacles.clear();
    soilItems = SoilGrid::DefaultGrid(GameGlobals::soilRows);
    exitItem = ExitItem{};
    exitItem.pos = kDefaultExitPos;
}

void LevelData::GetCoinsCountInCurrentLevel() {
    if (LevelCoinCount > 0) return;
    LevelCoinCount = static_cast<int>(
        std::count_if(obstacles.begin(), obstacles.end(), [](const Obstacle& o) { return o.IsCoin(); }));
}

bool LevelData::ConvertOldSoilItems() {
    // Other lengths stay as they are, so a second call after a conversion changes nothing unless
    // the new grid has the old length too.
    if (soilItems.size() != SoilGrid::OldCellCount) return false;
    soilItems = SoilGrid::ConvertOldGrid(soilItems);
    return true;
}

// Whole rows only; the cells of an incomplete last row are not counted.
int LevelData::SoilRowCount() const { return static_cast<int>(soilItems.size()) / GameGlobals::soilColumns; }

std::string LevelData::ToJson() const {
    nlohmann::ordered_json j = *this;
    return j.dump();
}

std::optional<LevelData> LevelData::FromJson(std::string_view text) {
    std::string error;
    auto data = FromJson(text, error);
    if (!data) Logger::Error(":: LevelData :: FromJson :: " + error);
    return data;
}

std::optional<LevelData> LevelData::FromJson(std::string_view text, std::string& error) {
    const auto j = JsonText::Parse(text, error);
    if (!j) {
        error = "unreadable level text: " + error;
        return std::nullopt;
    }
    return FromJson(*j, error);
}

std::optional<LevelData> LevelData::FromJson(const nlohmann::ordered_json& j, std::string& error) {
    if (!j.is_object()) {
        error = "the level text is not a JSON object";
        return std::nullopt;
    }
    try {
        // Keys absent from the text keep the values the constructor set, such as the default grid
        // and exit.
        LevelData data;
        from_json(j, data);
        // Validation may also correct values in place, so the returned level can differ from the
        // text.
        if (!LevelDataValidator::Validate(data, error)) return std::nullopt;
        return data;
    } catch (const std::exception& e) {
        error = std::string("unreadable level text: ") + e.what();
        return std::nullopt;
    }
}
