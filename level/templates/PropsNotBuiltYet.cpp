#include "level/templates/PropsNotBuiltYet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kNotBuiltYet = {
    ObstacleType::Sledgehammer,
    ObstacleType::WaterHole,
    ObstacleType::LavaBox,
    ObstacleType::WaterBox,
};

} // namespace

bool PropsNotBuiltYet::Contains(ObstacleType type) {
    return std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), type) != kNotBuiltYet.end();
}
