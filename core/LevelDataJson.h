#pragma once
#include <nlohmann/json.hpp>

#include "core/ExitItem.h"
#include "core/MinerItem.h"
#include "core/Obstacle.h"

class LevelData;

// Text form of the level records: keys are the field names, in field order.
// Readers fill the keys present (null counts as absent), ignore unknown keys
// and throw nlohmann::json exceptions on values of the wrong type.
void to_json(nlohmann::ordered_json& j, const MinerItem& item);
void from_json(const nlohmann::ordered_json& j, MinerItem& item);
void to_json(nlohmann::ordered_json& j, const ExitItem& item);
void from_json(const nlohmann::ordered_json& j, ExitItem& item);
void to_json(nlohmann::ordered_json& j, const Obstacle& item);
void from_json(const nlohmann::ordered_json& j, Obstacle& item);
void to_json(nlohmann::ordered_json& j, const LevelData& data);
void from_json(const nlohmann::ordered_json& j, LevelData& data);
