/*
 * Tells whether a kind is listed as unbuilt; the list is empty, so the answer is false for every
 * type.
 */
#include "level/templates/PropsNotBuiltYet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<ObstacleType, 0> kNotBuiltYet = {};

} // namespace

bool PropsNotBuiltYet::Contains(ObstacleType type) {
    return std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), type) != kNotBuiltYet.end();
}
