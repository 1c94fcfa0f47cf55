/*
 * Decides whether a level that has been read can be used, and repairs what it can. Faults that
 * leave no sensible reading, such as an odd grid length, too many items or an unknown obstacle
 * type, refuse the level with a reason in the fatal text. Lesser ones are corrected in place and
 * logged. Validate checks the grid and the list sizes first and then walks the items, so a refusal
 * can come after some values have already been changed, and the caller should drop the data then.
 */
#include "core/LevelDataValidator.h"

#include <algorithm>
#include <string>

#include "core/LevelData.h"
#include "core/Logger.h"
#include "core/SoilGrid.h"

namespace {

const std::string kPrefix = ":: LevelData :: FromJson :: ";

void Clamp(float& value, float low, float high, const std::string& what) {
    const float clamped = std::clamp(value, low, high);
    // Values already in range pass silently. With a low bound of 0, -3 becomes 0 and is logged.
    if (clamped == value) return;
    Logger::Error(kPrefix + what + " " + std::to_string(value) + " clamped to " + std::to_string(clamped));
    value = clamped;
}

void ClampPos(glm::vec2& pos, const std::string& what) {
    Clamp(pos.x, -LevelDataValidator::MaxCoordinate, LevelDataValidator::MaxCoordinate, what + " x");
    Clamp(pos.y, -LevelDataValidator::MaxCoordinate, LevelDataValidator::MaxCoordinate, what + " y");
}

bool ValidateObstacle(Obstacle& o, std::size_t index, std::string& fatal) {
    const std::string what = "obstacle " + std::to_string(index);
    const int type = static_cast<int>(o.type);
    if (type < 0 || type >= kObstacleTypeCount) {
        fatal = what + " has the unknown type " + std::to_string(type);
        return false;
    }
    const int power = static_cast<int>(o.power);
    if (power < 0 || power >= kPowerTypeCount) {
        Logger::Error(kPrefix + what + " has the unknown power " + std::to_string(power) + ", using Bomb");
        o.power = PowerType::Bomb;
    }
    ClampPos(o.pos, what + " pos");
    // An arc wall's length is its angle, which may turn either way.
    if (o.type == ObstacleType::ArcWall)
        Clamp(o.length, -LevelDataValidator::MaxArcDegrees, LevelDataValidator::MaxArcDegrees, what + " length");
    else
        Clamp(o.length, 0.0f, LevelDataValidator::MaxSize, what + " length");
    Clamp(o.radius, 0.0f, LevelDataValidator::MaxSize, what + " radius");
    Clamp(o._ballRadius, 0.0f, LevelDataValidator::MaxSize, what + " _ballRadius");
    Clamp(o._height, 0.0f, LevelDataValidator::MaxSize, what + " _height");
    Clamp(o.mass, 0.0f, LevelDataValidator::MaxMass, what + " mass");
    // A second, narrower pass for water holes. A length beyond both limits is therefore clamped
    // and logged twice.
    if (o.type == ObstacleType::WaterHole) {
        const float most = LevelDataValidator::MaxWaterHoleSize;
        Clamp(o.length, 0.0f, most, what + " length");
        Clamp(o.radius, 0.0f, most, what + " radius");
        Clamp(o._height, 0.0f, most, what + " _height");
    }
    return true;
}

bool ValidateSoil(std::vector<std::int32_t>& cells, std::string& fatal) {
    if (!SoilGrid::IsSupportedLength(cells.size())) {
        fatal = "the soil grid has " + std::to_string(cells.size()) + " cells; only 128, 216 or 312 are readable";
        return false;
    }
    // Counted so that a bad grid gives one log line instead of one for each cell.
    int replaced = 0;
    for (auto& cell : cells)
        if (cell < SoilGrid::Empty || cell > SoilGrid::Rock) {
            cell = SoilGrid::Rock;
            ++replaced;
        }
    if (replaced > 0)
        Logger::Error(kPrefix + std::to_string(replaced) + " soil cells with unknown values were made rock");
    return true;
}

} // namespace

// Logs the reason for a refusal. The overload below leaves that to its caller, but corrections are
// logged either way.
bool LevelDataValidator::Validate(LevelData& data) {
    std::string fatal;
    if (Validate(data, fatal)) return true;
    Logger::Error(kPrefix + fatal);
    return false;
}

bool LevelDataValidator::Validate(LevelData& data, std::string& fatal) {
    // The grid and the counts come before the loops, which bounds the work and the log lines that
    // an oversized list could cause.
    if (!ValidateSoil(data.soilItems, fatal)) return false;
    if (data.obstacles.size() > static_cast<std::size_t>(MaxObstacles)) {
        fatal = "too many obstacles: " + std::to_string(data.obstacles.size());
        return false;
    }
    if (data.minerItems.size() > static_cast<std::size_t>(MaxMiners)) {
        fatal = "too many miners: " + std::to_string(data.minerItems.size());
        return false;
    }
    // Stops at the first obstacle refused; its index in the messages counts from 0.
    for (std::size_t i = 0; i < data.obstacles.size(); ++i)
        if (!ValidateObstacle(data.obstacles[i], i, fatal)) return false;
    for (std::size_t i = 0; i < data.minerItems.size(); ++i)
        ClampPos(data.minerItems[i].pos, "miner " + std::to_string(i) + " pos");
    ClampPos(data.exitItem.pos, "exit pos");

    const auto coins =
        std::count_if(data.obstacles.begin(), data.obstacles.end(), [](const Obstacle& o) { return o.IsCoin(); });
    // Too many coins do not refuse the level or remove any; they are only logged.
    if (coins > MaxCoins)
        Logger::Error(kPrefix + "level " + std::to_string(data.level_id) + " holds " + std::to_string(coins) +
                      " coins; only the first 32 are told apart in its statistics");
    return true;
}
