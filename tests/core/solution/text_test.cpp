/*
 * Tests the whole path of a stored solution: SolutionJson makes the text, StringCompressor puts a
 * four-byte length before a gzip member and wraps both in Base64, and SolutionCodec reads either
 * that form or plain JSON. Helpers here build the same layout by hand, so a test can damage one
 * layer and leave the others valid. Each bad text has to yield no solution plus a log line that
 * fits its defect.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/solution/Base64.h"
#include "core/solution/Gzip.h"
#include "core/solution/SolutionCodec.h"
#include "core/solution/SolutionJson.h"
#include "core/solution/StringCompressor.h"
#include "support/TestSupport.h"

namespace {

// Made once with python3's base64, gzip and struct modules from kPythonJson:
// base64.b64encode(struct.pack('<i', len(b)) + gzip.compress(b)), b = the UTF-8 bytes.
constexpr const char* kPythonJson =
    R"({"sectionList":[{"playbackFrames":[{"pList":[{"item":0,"i":0,"x":-150,"y":320,"angle":35999,"sound":2,)"
    R"("speed":85,"action":0,"minerState":1},{"item":1,"i":3,"x":1200,"y":-1,"angle":0,"sound":0,"speed":0,)"
    R"("action":0,"minerState":0}]},{"pList":[{"item":1,"i":2,"x":40,"y":50,"angle":9000,"sound":0,"speed":0,)"
    R"("action":1,"minerState":0}]}],"dragList":[{"x":-3,"y":7},{"x":12,"y":-40}]},{"playbackFrames":[{"pList":)"
    R"([{"minerState":9,"action":2,"item":0,"i":1,"x":500,"y":600,"angle":18000}]}],"dragList":[],)"
    R"("note":"Grüße ⛏ Höhle"}]})";
// Belongs to kPythonJson byte for byte: changing either one means making the other again, since
// the decompressed text is compared exactly.
constexpr const char* kPythonText =
    "EQIAAB+LCAB8kS9rAv+FkUFuwjAQRa+CZh2kcYIp9gFoF+y6rFi4YFGrxEGJkYoQZ+gBuugtWHWXm/QknYyLg4oKG3tsz7w/f7yHxi6Cq/"
    "zMNQH00x42a7N7NovXaW1K28Sr9OiCLUFjBo7XN9BDISnYgS5y2o1frS3FUimVQVNt/RJ0TtHGWoomklJYjstL5239GEygEnHITnjB+ILx"
    "IseIH4pEx0TGRMZ/wXiYd+i/HqJIziKjKCF7Awrxhoq4VJlnsKzNKgl10ymYfNd1wG6il9GpqWuzPserXpgQ578g2IH8ndIYew9iQiYu2q"
    "KTrzok3NftV/tpB98f74OH9vhCNZT9A2q+hzoRAgAA";

// Builds three sections of five frames with two entries each. The constructors cut floats to
// integer hundredths, so the solution compares equal after a round trip without any tolerance.
Solution SampleSolution() {
    Solution solution;
    for (int s = 0; s < 3; ++s) {
        SolutionSection section;
        for (int f = 0; f < 5; ++f) {
            SolutionPlaybackFrame frame;
            frame.pList.emplace_back(PlaybackItem::miner, s, glm::vec2(f * 0.37f, -f * 1.01f), f * 71.3f,
                                     PlaybackAction::Default, f % 4);
            frame.pList.emplace_back(PlaybackItem::obstacle, f, glm::vec2(-0.016f, 3.5f), 359.999f,
                                     static_cast<PlaybackAction>(f), 0);
            section.playbackFrames.push_back(frame);
        }
        section.dragList = {DragPos(glm::vec2(-1.25f, 2.0f)), DragPos(glm::vec2(1.25f, 2.5f))};
        solution.sectionList.push_back(section);
    }
    solution.sectionList.back().dragList.clear();
    return solution;
}

// A compressed text with a chosen length prefix around a chosen gzip member.
std::string CompressedText(std::int32_t length, std::vector<std::uint8_t> member) {
    // Unsigned, so that negative lengths split into bytes too: -1 becomes four bytes of 0xff, and
    // 300 becomes 2c 01 00 00, lowest byte first.
    const auto raw = static_cast<std::uint32_t>(length);
    std::vector<std::uint8_t> buffer = {static_cast<std::uint8_t>(raw), static_cast<std::uint8_t>(raw >> 8),
                                        static_cast<std::uint8_t>(raw >> 16), static_cast<std::uint8_t>(raw >> 24)};
    buffer.insert(buffer.end(), member.begin(), member.end());
    return Base64::Encode(buffer);
}

// value() throws when compression fails, so no test goes on with an empty member.
std::vector<std::uint8_t> Member(std::string_view data) { return Gzip::Compress(data).value(); }

TEST(SolutionText, CompressedFormReadsToTheSameSolutionAsItsJson) {
    const Solution solution = SampleSolution();
    const std::string json = SolutionJson::ToJson(solution);
    const std::string compressed = StringCompressor::CompressString(json);
    ASSERT_FALSE(compressed.empty());
    // The JSON of a solution starts with '{', so the first character is enough to tell the two
    // forms apart.
    EXPECT_NE(compressed.front(), '{');
    EXPECT_EQ(compressed.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(SolutionCodec::EncodeCompressed(solution), compressed);

    testsupport::LogCapture log;
    const auto fromJson = SolutionCodec::DecodeSolutionFromJsonString(json);
    // Checked before the compressed text is read, because the capture goes on collecting lines.
    EXPECT_FALSE(log.Contains("solution decompressed"));
    const auto fromCompressed = SolutionCodec::DecodeSolutionFromJsonString(compressed);
    EXPECT_EQ(log.Count("solution decompressed"), 1);
    ASSERT_TRUE(fromJson.has_value());
    ASSERT_TRUE(fromCompressed.has_value());
    EXPECT_EQ(*fromJson, solution);
    EXPECT_EQ(*fromCompressed, solution);
}

TEST(SolutionText, LengthPrefixCountsUtf8Bytes) {
    const std::string text = "{\"note\":\"Grüße ⛏\"}"; // 18 characters, 22 bytes
    const auto buffer = Base64::Decode(StringCompressor::CompressString(text));
    ASSERT_TRUE(buffer.has_value());
    ASSERT_GT(buffer->size(), 4u);
    // One byte is enough for 22. Counting characters would give 18: ü and ß take two bytes each
    // and the pickaxe three.
    EXPECT_EQ((*buffer)[0], text.size());
    EXPECT_EQ(text.size(), 22u);
    EXPECT_EQ((*buffer)[1] | (*buffer)[2] | (*buffer)[3], 0);
    EXPECT_EQ(StringCompressor::DecompressString(StringCompressor::CompressString(text)), text);
}

TEST(SolutionText, ReadsTextsMadeByOtherGzipWriters) {
    const auto expected = SolutionJson::FromJson(kPythonJson);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(StringCompressor::DecompressString(kPythonText), kPythonJson);
    const auto read = SolutionCodec::DecodeSolutionFromJsonString(kPythonText);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, *expected);
    ASSERT_EQ(read->sectionList.size(), 2u);
    // Written as the number 1 in the text. The entry checked next has its keys in another order
    // and leaves out sound and speed.
    EXPECT_EQ(read->sectionList[0].playbackFrames[1].pList[0].action, PlaybackAction::Explode);
    EXPECT_EQ(read->sectionList[1].playbackFrames[0].pList[0].minerState, 9);
}

TEST(SolutionText, EmptyTextIsNoSolution) { EXPECT_FALSE(SolutionCodec::DecodeSolutionFromJsonString("").has_value()); }

TEST(SolutionText, RefusesToWriteWhatNoReaderWouldTake) {
    testsupport::LogCapture log;
    // One byte past the limit. The empty string is the failure value, and EmptyTextIsNoSolution
    // shows that it reads as no solution.
    EXPECT_EQ(StringCompressor::CompressString(std::string(StringCompressor::kMaxTextBytes + 1, ' ')), "");
    EXPECT_TRUE(log.Contains("above the limit"));
}

struct BadText {
    const char* name;
    std::string text;
    // A fragment of the expected message, which shows that the intended check refused the text and
    // not some other one.
    const char* logged;
};

std::string Damaged(std::string_view json, std::size_t byteFromEnd) {
    auto member = Member(json);
    // XOR with a nonzero value always changes the byte. A gzip member ends in four checksum bytes
    // and four length bytes, so 6 from the end hits the checksum and 20 the deflate data before
    // it.
    member[member.size() - byteFromEnd] ^= 0x5a;
    return CompressedText(static_cast<std::int32_t>(json.size()), member);
}

std::string Truncated(std::string_view json) {
    auto member = Member(json);
    // Cuts into the eight-byte trailer only: the deflate data stays whole and two checksum bytes
    // remain.
    member.resize(member.size() - 6);
    return CompressedText(static_cast<std::int32_t>(json.size()), member);
}

std::string WithTrailingData(std::string_view json) {
    auto member = Member(json);
    member.push_back(0);
    return CompressedText(static_cast<std::int32_t>(json.size()), member);
}

std::vector<BadText> BadTexts() {
    const std::string json = SolutionJson::ToJson(SampleSolution());
    const auto size = static_cast<std::int32_t>(json.size());
    const auto cap = static_cast<std::int32_t>(StringCompressor::kMaxTextBytes);
    // Two length rows miss the true size by one in either direction, so an off-by-one in the check
    // shows up. NotGzip has the right length but raw JSON in place of the member. The Compressed
    // rows unpack without error and fail only in the JSON parser; PlainBadJson gets there without
    // unpacking.
    return {
        {"BadBase64", "AAAA!AAA", "not Base64"},
        {"NoLengthPrefix", Base64::Encode(std::vector<std::uint8_t>{1, 0, 0}), "no length prefix"},
        {"NegativeLength", CompressedText(-1, Member(json)), "outside"},
        {"LengthAboveCap", CompressedText(cap + 1, Member(json)), "outside"},
        {"FewerBytesThanAnnounced", CompressedText(size + 1, Member(json)), "instead of"},
        {"MoreBytesThanAnnounced", CompressedText(size - 1, Member(json)), "more bytes than announced"},
        // Ten MiB of zeros behind a small prefix: the inflate must stop at the prefix.
        {"InflatesFarBeyondAnnounced", CompressedText(100, Member(std::string(10u << 20, '\0'))),
         "more bytes than announced"},
        {"DamagedChecksum", Damaged(json, 6), "DecompressExact"},
        {"DamagedDeflateData", Damaged(json, 20), "DecompressExact"},
        {"TruncatedMember", Truncated(json), "ends early"},
        {"TrailingData", WithTrailingData(json), "after the gzip member"},
        {"NotGzip", CompressedText(size, std::vector<std::uint8_t>(json.begin(), json.end())), "damaged stream"},
        {"CompressedBadJson", StringCompressor::CompressString("{\"sectionList\":[{]}"), "SolutionJson"},
        {"CompressedNonObject", StringCompressor::CompressString("[1,2]"), "SolutionJson"},
        {"PlainBadJson", "{\"sectionList\":", "SolutionJson"},
    };
}

class SolutionTextBad : public ::testing::TestWithParam<BadText> {};

TEST_P(SolutionTextBad, GivesNoSolutionWithALoggedError) {
    // Must exist before the decode call, whose messages it is to catch.
    testsupport::LogCapture log;
    EXPECT_FALSE(SolutionCodec::DecodeSolutionFromJsonString(GetParam().text).has_value());
    // The empty check guards back(), which is undefined on an empty container.
    EXPECT_TRUE(log.Contains(GetParam().logged)) << (log.lines().empty() ? "(nothing logged)" : log.lines().back());
}

INSTANTIATE_TEST_SUITE_P(Solution, SolutionTextBad, ::testing::ValuesIn(BadTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
