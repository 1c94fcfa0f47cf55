/*
 * Tests Base64 in both directions, including texts the decoder must refuse. Decode returns an
 * optional, so an empty result and a failure stay distinct: the empty text decodes to no bytes,
 * while bad text gives no value.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/solution/Base64.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct Vector {
    const char* plain;
    const char* encoded;
};

TEST(SolutionBase64, MatchesTheStandardTestVectorsBothWays) {
    // Lengths 0 to 6 cover every padding: one byte beyond a group of three gives two '=' signs,
    // two bytes give one.
    for (const auto& [plain, encoded] :
         {Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="}, Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
          Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(SolutionBase64, UsesPlusAndSlashAndRoundTripsEveryByte) {
    // The bits regroup as 62, 63 and 60, which are '+', '/' and '8'.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
    std::vector<std::uint8_t> all;
    for (int n = 0; n < 256; ++n) {
        all.push_back(static_cast<std::uint8_t>(n));
    }
    // 256, 255 and 254 leave remainders 1, 0 and 2 modulo 3, so each padding is met.
    for (std::size_t size : {all.size(), all.size() - 1, all.size() - 2}) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
}

TEST(SolutionBase64, SkipsLineBreaksOfWrappedTexts) { EXPECT_EQ(Base64::Decode("Zm9v\r\nYmE=\n"), Bytes("fooba")); }

class SolutionBase64BadText : public ::testing::TestWithParam<std::string> {};

TEST_P(SolutionBase64BadText, DoesNotDecode) { EXPECT_FALSE(Base64::Decode(GetParam()).has_value()); }

// The last text needs its explicit length of 5, or the NUL would end it and leave the valid
// "Zm9v".
INSTANTIATE_TEST_SUITE_P(Solution, SolutionBase64BadText,
                         ::testing::Values("Zm9", "Z", "Zm9v!", "Zg=", "Zg===", "Z===", "====", "=Zm9", "Zg==Zm9v",
                                           "Zm=v", "Zm9vYmFy-_==", "Zm9v\xc3\xa4", std::string("Zm9v\0", 5)));

} // namespace
