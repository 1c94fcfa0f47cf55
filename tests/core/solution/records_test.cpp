/*
 * Tests how positions and angles are packed into int32 hundredths and unpacked again.
 * SolutionPlayback and DragPos multiply by 100 and drop the fraction when built from floats, and
 * their conversions multiply by 0.01, so a round trip can lose up to a hundredth.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/solution/DragPos.h"
#include "core/solution/SolutionPlayback.h"

namespace {

struct TruncationCase {
    float value;
    std::int32_t stored;
};

class SolutionRecordsTruncation : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(SolutionRecordsTruncation, PositionAngleAndDragPointTruncateTowardZero) {
    const auto [value, stored] = GetParam();
    const SolutionPlayback p(PlaybackItem::obstacle, 4, glm::vec2(value, value), value, PlaybackAction::Break, 0);
    EXPECT_EQ(p.x, stored);
    EXPECT_EQ(p.y, stored);
    EXPECT_EQ(p.angle, stored);
    const DragPos d(glm::vec2(value, value));
    EXPECT_EQ(d.x, stored);
    EXPECT_EQ(d.y, stored);
}

// 0.016 becomes 1.6 and is stored as 1; -12.345 becomes -1234.5 and is stored as -1234. Casting
// NaN or a float outside the int32 range is undefined behaviour, so those rows expect 0 and the
// limits instead.
INSTANTIATE_TEST_SUITE_P(Solution, SolutionRecordsTruncation,
                         ::testing::Values(TruncationCase{0.016f, 1}, TruncationCase{-0.016f, -1},
                                           TruncationCase{359.999f, 35999}, TruncationCase{-12.345f, -1234},
                                           TruncationCase{0.0049f, 0},
                                           // Runaway objects saturate instead of overflowing the cast.
                                           TruncationCase{1e30f, std::numeric_limits<std::int32_t>::max()},
                                           TruncationCase{-1e30f, std::numeric_limits<std::int32_t>::min()},
                                           TruncationCase{std::nanf(""), 0}));

TEST(SolutionRecords, ConstructorKeepsIdentityAndLeavesSoundForTheRecorder) {
    const SolutionPlayback p(PlaybackItem::miner, 7, glm::vec3(1.5f, -2.25f, 9.0f), 90.0f, PlaybackAction::Exit, 12);
    EXPECT_EQ(p.item, PlaybackItem::miner);
    EXPECT_EQ(p.i, 7);
    EXPECT_EQ(p.x, 150);
    EXPECT_EQ(p.y, -225);
    EXPECT_EQ(p.angle, 9000);
    EXPECT_EQ(p.action, PlaybackAction::Exit);
    EXPECT_EQ(p.minerState, 12);
    EXPECT_EQ(p.sound, 0);
    EXPECT_EQ(p.speed, 0);
}

TEST(SolutionRecords, ConversionsBackScaleByOneHundredth) {
    SolutionPlayback p;
    p.x = -150;
    p.y = 1;
    p.angle = 35999;
    // Exact comparison works because both sides multiply the integer by 0.01f; dividing by 100
    // could differ in the last bit.
    EXPECT_EQ(p.ToVector2(), glm::vec2(-150 * 0.01f, 0.01f));
    // The record holds no z, so the caller supplies it.
    EXPECT_EQ(p.ToVector3(-0.7f), glm::vec3(-150 * 0.01f, 0.01f, -0.7f));
    EXPECT_EQ(p.ToEulerAngle(), glm::vec3(0.0f, 0.0f, 35999 * 0.01f));
    EXPECT_EQ(DragPos(-3, 250).ToVector2(), glm::vec2(-3 * 0.01f, 2.5f));
}

} // namespace
