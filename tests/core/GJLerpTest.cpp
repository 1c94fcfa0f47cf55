/*
 * Checks the easing curves of GJLerp on floats, colours and vectors. The arguments are start, end,
 * elapsed time and duration, and most checks compare a curve at a chosen fraction of the duration
 * with a value worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/GJLerp.h"

namespace {

using Ease = GJLerp::Ease;

TEST(GJLerpTest, OnlyLinearTweenClamps) {
    EXPECT_FLOAT_EQ(GJLerp::LinearTween(0, 10, 15, 10), 10);
    EXPECT_FLOAT_EQ(GJLerp::LinearTween(0, 10, -1, 10), 0);
    // Time 20 of 10 is the fraction 2, and 2 squared times 10 gives 40, well past the end value.
    EXPECT_FLOAT_EQ(GJLerp::EaseInQuad(0, 10, 20, 10), 40);
}

TEST(GJLerpTest, CurvesAtKnownPoints) {
    struct Case {
        const char* name;
        Ease ease;
        float quarter, half, end;
    };
    // f(0.25), f(0.5), f(1) of each curve, from start 0 to end 1.
    const Case cases[] = {
        {"LinearTween", &GJLerp::LinearTween, 0.25f, 0.5f, 1},
        {"EaseInQuad", &GJLerp::EaseInQuad, 0.0625f, 0.25f, 1},
        {"EaseOutQuad", &GJLerp::EaseOutQuad, 0.4375f, 0.75f, 1},
        {"EaseInOut", &GJLerp::EaseInOut, 0.125f, 0.5f, 1},
        {"EaseInCubic", &GJLerp::EaseInCubic, 0.015625f, 0.125f, 1},
        {"EaseOutCubic", &GJLerp::EaseOutCubic, 0.578125f, 0.875f, 1},
        {"EaseInOutCubic", &GJLerp::EaseInOutCubic, 0.0625f, 0.5f, 1},
        {"EaseOutBounce", &GJLerp::EaseOutBounce, 0.47265625f, 0.765625f, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.ease(0, 1, 0, 2), 0.0f, 1e-6f) << c.name;
        // With a duration of 2, the times 0.5, 1 and 2 are the fractions 0.25, 0.5 and 1.
        EXPECT_NEAR(c.ease(0, 1, 0.5f, 2), c.quarter, 1e-6f) << c.name;
        EXPECT_NEAR(c.ease(0, 1, 1, 2), c.half, 1e-6f) << c.name;
        EXPECT_NEAR(c.ease(0, 1, 2, 2), c.end, 1e-6f) << c.name;
        // Another start and range shows that the curve is scaled and then offset: EaseInQuad gives
        // 10 + 10 * 0.25 = 12.5.
        EXPECT_NEAR(c.ease(10, 20, 1, 2), 10 + 10 * c.half, 1e-5f) << c.name;
        EXPECT_EQ(c.ease(3, 7, 0, 0), 7.0f) << c.name; // no duration: finished, not NaN
    }
}

TEST(GJLerpTest, EaseInCubicOnAColourKeepsTheStartAlpha) {
    const GJLerp::Color opaque{1, 1, 1, 1};
    const GJLerp::Color halfTransparent{0, 0, 0, 0.5f};
    const auto c = GJLerp::EaseInCubic(opaque, halfTransparent, 1, 1);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(c.r, 0.0f);
    // Other colour curves move alpha too.
    EXPECT_FLOAT_EQ(GJLerp::EaseInOut(opaque, halfTransparent, 1, 1).a, 0.5f);
}

TEST(GJLerpTest, VectorFormsWorkPerComponent) {
    const glm::vec3 v = GJLerp::EaseInQuad(glm::vec3(0, 10, -4), glm::vec3(4, 10, 4), 1, 2);
    // Halfway the factor is 0.25, so x is 0 + 4 * 0.25 = 1 and z is -4 + 8 * 0.25 = -2.
    EXPECT_EQ(v, glm::vec3(1, 10, -2));
}

} // namespace
