#include "level/templates/PropsNotBuiltYet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kNotBuiltYet = {
    ObstacleType::Sledgehammer,
};

} // namespace

bool PropsNotBuiltYet::Contains(ObstacleType type) {
    return std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), type) != kNotBuiltYet.end();
}
