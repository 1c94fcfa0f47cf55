#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ExitItem.h"
#include "core/MinerItem.h"
#include "core/Obstacle.h"

// The definition of one level: soil grid, obstacles, miners, exit and a few
// level-wide settings. Kept as a compact JSON text by the store and the editor.
class LevelData {
public:
    // Both arguments are accepted for the callers' sake and not used.
    explicit LevelData(int level = 0, int stageIndex = 0);

    std::vector<MinerItem> minerItems;
    ExitItem exitItem;
    std::vector<Obstacle> obstacles;
    std::vector<std::int32_t> soilItems;
    int level_id = 0;
    int difficulty = 0;
    bool bannerAd = false;
    bool discreteBalls = false;
    std::string creator;
    bool halfTimeStep = false;
    float zoomToFitCellsX = 8.0f;
    int LevelCoinCount = 0;

    // Fresh lists, the default grid and the exit at (30, 20); settings stay.
    void Reset();
    // Counts coin kinds unless a positive count is stored already.
    void GetCoinsCountInCurrentLevel();
    // Turns an old 128-cell grid into the current one; false when there was nothing to convert.
    bool ConvertOldSoilItems();
    // Rows of the grid as the build reads them (cells / columns).
    int SoilRowCount() const;

    std::string ToJson() const;
    // Untrusted text: a broken or absurd definition is logged and gives nothing.
    static std::optional<LevelData> FromJson(std::string_view text);
    // The same, with the reason in `error` instead of the log.
    static std::optional<LevelData> FromJson(std::string_view text, std::string& error);
    static std::optional<LevelData> FromJson(const nlohmann::ordered_json& json, std::string& error);
};
