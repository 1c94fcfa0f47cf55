/*
 * Pins the edge cases of the GJMath helpers for angles, intervals and 2D vectors with small tables
 * and single calls.
 */
#include <gtest/gtest.h>

#include "core/GJMath.h"

namespace {

TEST(GJMathTest, GetAngle) {
    struct Case {
        float x, y;
        bool fromUp;
        float angle;
    };
    // Without fromUp the angles run from 0 up to 360, so (1,-1) gives 315 and not -45. With fromUp
    // they are measured from the up axis and may be negative.
    const Case cases[] = {
        {0, 0, false, 270}, {0, 1, false, 90},    {0, -3, false, 270}, {-1, 0, false, 180}, {1, -1, false, 315},
        {1, 1, false, 45},  {-1, -1, false, 225}, {1, 0, false, 0},    {1, 1, true, 45},    {-1, 0, true, -90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GJMath::GetAngle(c.x, c.y, c.fromUp), c.angle, 1e-4f) << c.x << "," << c.y << " " << c.fromUp;
}

TEST(GJMathTest, FixAngleLandsInHalfOpenRange) {
    // The range is open at -180 and closed at 180: 181 - 360 = -179, while -180 becomes 180.
    const std::pair<float, float> cases[] = {{180, 180}, {-180, 180}, {540, 180}, {181, -179}, {-540, 180}, {0, 0}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(GJMath::FixAngle(in), out) << in;
}

TEST(GJMathTest, ProgressInIntervall) {
    // An interval of zero length counts as complete instead of dividing by zero.
    EXPECT_EQ(GJMath::ProgressInIntervall(5, 2, 2), 1.0f);
    EXPECT_EQ(GJMath::ProgressInIntervall(1, 2, 4), 0.0f);
    EXPECT_EQ(GJMath::ProgressInIntervall(9, 2, 4), 1.0f);
    EXPECT_EQ(GJMath::ProgressInIntervall(3, 2, 4), 0.5f);
}

TEST(GJMathTest, PerpendicularKeepsTheSinglePrecisionResidue) {
    const glm::vec2 p = GJMath::Perpendicular({1.0f, 2.0f});
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.x, -2.0f);
    EXPECT_NE(GJMath::Perpendicular({1.0f, 0.0f}).x, 0.0f); // cos 90 is not exactly 0 in floats
}

TEST(GJMathTest, ReflectNormalisesTheNormal) {
    const glm::vec2 r = GJMath::ReflectVector2({1.0f, -1.0f}, {0.0f, 5.0f});
    EXPECT_FLOAT_EQ(r.x, 1.0f);
    EXPECT_FLOAT_EQ(r.y, 1.0f);
    // A normal this short is treated as having no direction, and the vector comes back unchanged.
    const glm::vec2 same = GJMath::ReflectVector2({1.0f, -1.0f}, {0.0f, 0.000001f});
    EXPECT_EQ(same, glm::vec2(1.0f, -1.0f));
}

} // namespace
