#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/GJRandom.h"

namespace {

// The step written independently: the product is taken in 64 bits and
// reduced modulo 2^32 explicitly, then modulo 2^31 - 1.
std::uint64_t Step(std::uint64_t state) { return ((state * 16807ull) % 4294967296ull) % 2147483647ull; }

TEST(GJRandomTest, FirstDrawAfterSeedOneSkipsTheSeedingDraw) {
    for (std::uint32_t seed : {0u, 1u}) {
        GJRandom::SetSeed(seed);
        EXPECT_EQ(GJRandom::GetSeed(), 16807u);
        EXPECT_EQ(GJRandom::NextInt(), 282475249);
    }
}

TEST(GJRandomTest, ProductWrapsAtThirtyTwoBitsBeforeTheModulo) {
    // SetSeed draws once, so the state after seeding is one step from the seed.
    // Hand-computed: 200000 * 16807 = 3361400000 < 2^32, minus the modulus once;
    // 300000 * 16807 = 5042100000 wraps to 747132704, already below the modulus.
    struct Case {
        std::uint32_t seed;
        std::uint32_t state;
    };
    for (const Case c : {Case{200000u, 1213916353u}, Case{300000u, 747132704u}}) {
        GJRandom::SetSeed(c.seed);
        EXPECT_EQ(GJRandom::GetSeed(), c.state) << c.seed;
    }
}

TEST(GJRandomTest, LongSequenceMatchesIndependentStep) {
    // A textbook 64-bit Park-Miller generator departs from this stream as soon
    // as a product passes 2^32, which happens within the first draws.
    for (std::uint32_t seed : {1046u, 1814u, 7u, 2147483646u}) {
        GJRandom::SetSeed(seed);
        std::uint64_t state = Step(seed);
        for (int i = 0; i < 40; ++i) {
            state = Step(state);
            ASSERT_EQ(static_cast<std::uint64_t>(GJRandom::NextInt()), state) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(GJRandomTest, TextbookSequenceIsNotWhatWeDraw) {
    GJRandom::SetSeed(1046);
    std::uint64_t textbook = (1046ull * 16807ull) % 2147483647ull;
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        textbook = (textbook * 16807ull) % 2147483647ull;
        differs |= static_cast<std::uint64_t>(GJRandom::NextInt()) != textbook;
    }
    EXPECT_TRUE(differs);
}

TEST(GJRandomTest, NextDoubleScalesTheStateByTwoToMinusThirtyOne) {
    GJRandom::SetSeed(1);
    // 282475249 / 2^31, rounded to float first.
    EXPECT_FLOAT_EQ(GJRandom::NextDouble(), static_cast<float>(282475249.0) / 2147483648.0f);
}

TEST(GJRandomTest, IntRangeBounds) {
    GJRandom::SetSeed(1);
    EXPECT_EQ(GJRandom::Range(3, 3, false), 3);

    bool sawTen = false;
    GJRandom::SetSeed(1046);
    for (int i = 0; i < 2000; ++i) {
        const int inclusive = GJRandom::Range(0, 10, true);
        ASSERT_GE(inclusive, 0);
        ASSERT_LE(inclusive, 10);
        sawTen |= inclusive == 10;
        const int exclusive = GJRandom::Range(0, 10, false);
        ASSERT_GE(exclusive, 0);
        ASSERT_LT(exclusive, 10);
    }
    EXPECT_TRUE(sawTen);
}

TEST(GJRandomTest, IntRangeFollowsTheDraw) {
    // floor(fraction * span) + min, the fraction of the independent step.
    const std::uint32_t seed = 555;
    GJRandom::SetSeed(seed);
    std::uint64_t state = Step(seed);
    for (int i = 0; i < 30; ++i) {
        state = Step(state);
        const float fraction = static_cast<float>(static_cast<double>(state)) / 2147483648.0f;
        const int expected = static_cast<int>(fraction * 7.0f) + 5;
        ASSERT_EQ(GJRandom::Range(5, 12, false), expected) << i;
    }
}

// The seed whose second state is `target`, solving the 32-bit products
// backwards (16807 is odd, so it has an inverse modulo 2^32).
std::uint32_t SeedReaching(std::uint32_t target) {
    std::uint32_t inverse = 16807u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 16807u * inverse;
    const std::uint32_t first = target * inverse; // first * 16807 == target (mod 2^32)
    return first * inverse;                       // seed * 16807 == first (mod 2^32)
}

TEST(GJRandomTest, ADrawOfExactlyOneStaysInsideTheRange) {
    std::uint32_t seed = 0;
    for (std::uint32_t target = 2147483584u; target < 2147483647u && seed == 0; ++target) {
        const std::uint32_t s = SeedReaching(target);
        if (s != 0 && Step(s) < 2147483647ull && Step(Step(s)) == target) seed = s;
    }
    ASSERT_NE(seed, 0u);

    GJRandom::SetSeed(seed);
    EXPECT_EQ(GJRandom::NextDouble(), 1.0f);
    GJRandom::SetSeed(seed);
    EXPECT_EQ(GJRandom::Range(0, 10, false), 9);
    GJRandom::SetSeed(seed);
    EXPECT_EQ(GJRandom::Range(0, 10, true), 10);
}

TEST(GJRandomTest, FloatRangeInterpolates) {
    GJRandom::SetSeed(1);
    const float fraction = static_cast<float>(282475249.0) / 2147483648.0f;
    EXPECT_FLOAT_EQ(GJRandom::Range(2.0f, 4.0f), 2.0f + 2.0f * fraction);
}

} // namespace
