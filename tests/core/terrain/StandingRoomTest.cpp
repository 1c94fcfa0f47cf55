#include <gtest/gtest.h>

#include <algorithm>

#include "core/GJMath.h"
#include "core/terrain/StandingRoom.h"

namespace {

struct Bounds {
    float left, right, bottom, top;
};

// World bounds of a box of `size` at `centre`, turned by `angle` degrees.
Bounds Of(glm::vec2 centre, glm::vec2 size, float angle) {
    const glm::vec2 r{GJMath::Cos(angle), GJMath::Sin(angle)};
    const glm::vec2 u{-r.y, r.x};
    Bounds b{1e9f, -1e9f, 1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const glm::vec2 p = centre + r * (sx * size.x) + u * (sy * size.y);
            b = {std::min(b.left, p.x), std::max(b.right, p.x), std::min(b.bottom, p.y), std::max(b.top, p.y)};
        }
    return b;
}

class StandingRoomTest : public ::testing::TestWithParam<float> {};

// However the box is turned, the room clears its sides and top by the
// clearance and ends right at the side it stands on.
TEST_P(StandingRoomTest, ClearsTheSidesAndTopButNotTheBase) {
    const float angle = GetParam();
    const glm::vec2 pos{12.5f, 52.0f}, size{4.0f, 2.0f};
    const float clearance = 0.1f, unit = TerrainPath::toWorld;
    const StandingRoom room = StandingRoom::For(pos, size, angle, clearance);
    const Bounds box = Of(pos, size, angle), cut = Of(room.centre, room.size, angle);
    EXPECT_NEAR(cut.left, box.left - clearance, 1e-4f);
    EXPECT_NEAR(cut.right, box.right + clearance, 1e-4f);
    EXPECT_NEAR(cut.top, box.top + clearance, 1e-4f);
    EXPECT_NEAR(cut.bottom, box.bottom + unit, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Turns, StandingRoomTest, ::testing::Values(0.0f, 90.0f, 180.0f, 270.0f, -90.0f));

} // namespace
