#include "core/LevelData.h"

#include <algorithm>
#include <exception>

#include "core/GameGlobals.h"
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
    if (soilItems.size() != SoilGrid::OldCellCount) return false;
    soilItems = SoilGrid::ConvertOldGrid(soilItems);
    return true;
}

int LevelData::SoilRowCount() const { return static_cast<int>(soilItems.size()) / GameGlobals::soilColumns; }

std::string LevelData::ToJson() const {
    nlohmann::ordered_json j = *this;
    return j.dump();
}

std::optional<LevelData> LevelData::FromJson(std::string_view text) {
    try {
        const auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
        if (!j.is_object()) {
            Logger::Error(":: LevelData :: FromJson :: the level text is not a JSON object");
            return std::nullopt;
        }
        LevelData data;
        from_json(j, data);
        if (!LevelDataValidator::Validate(data)) return std::nullopt;
        return data;
    } catch (const std::exception& e) {
        Logger::Error(std::string(":: LevelData :: FromJson :: unreadable level text: ") + e.what());
        return std::nullopt;
    }
}
