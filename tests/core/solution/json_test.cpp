/*
 * Tests how SolutionJson turns a Solution into text and back. A solution holds sections, each with
 * playback frames and drag points, and the written text is compared character by character. The
 * reader is lenient about key order, unknown keys, missing keys and nulls, but a wrong type or a
 * number that does not fit refuses the whole text and logs an error.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/solution/SolutionJson.h"
#include "support/TestSupport.h"

namespace {

Solution SampleSolution() {
    SolutionPlayback bump;
    bump.item = PlaybackItem::obstacle;
    bump.i = 2;
    bump.x = -3;
    bump.y = 4;
    bump.angle = 35999;
    bump.sound = 5;
    bump.speed = 6;
    bump.action = PlaybackAction::Bump;
    Solution solution;
    // The braces go down through section, frame list, frame and pList; minerState keeps its
    // default and appears as 0 in kSampleJson.
    solution.sectionList.push_back({{{{bump}}}, {DragPos(-1, 1)}});
    // The empty section checks that both its arrays are still written, as [].
    solution.sectionList.emplace_back();
    return solution;
}

constexpr const char* kSampleJson =
    R"({"sectionList":[{"playbackFrames":[{"pList":[{"item":1,"i":2,"x":-3,"y":4,"angle":35999,)"
    R"("sound":5,"speed":6,"action":3,"minerState":0}]}],"dragList":[{"x":-1,"y":1}]},)"
    R"({"playbackFrames":[],"dragList":[]}]})";

TEST(SolutionJson, WritesCompactTextWithKeysInFieldOrder) {
    EXPECT_EQ(SolutionJson::ToJson(SampleSolution()), kSampleJson);
    EXPECT_EQ(SolutionJson::ToJson(Solution{}), R"({"sectionList":[]})");
}

TEST(SolutionJson, ReadsBackWhatItWrites) {
    Solution solution = SampleSolution();
    // The int32 limits, a negative state, a repeated entry and a frame without entries all have to
    // survive the round trip.
    SolutionPlayback extreme;
    extreme.x = std::numeric_limits<std::int32_t>::min();
    extreme.y = std::numeric_limits<std::int32_t>::max();
    extreme.minerState = -7;
    extreme.action = PlaybackAction::FireDone;
    solution.sectionList[1].playbackFrames.push_back({{extreme, extreme}});
    solution.sectionList[1].playbackFrames.emplace_back();

    const auto read = SolutionJson::FromJson(SolutionJson::ToJson(solution));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, solution);
}

TEST(SolutionJson, ReadsKeysInAnyOrderIgnoresUnknownOnesAndDefaultsMissingOnes) {
    const std::string text = R"({ "version": {"a": [1, 2]}, "sectionList": [
        { "dragList": [ {"y": 4, "x": -2, "z": 9} ],
          "playbackFrames": [ {"pList": [ {"action": 2, "minerState": 11, "i": 1, "extra": "Grüße"} ]}, {} ] },
        {},
        { "playbackFrames": null, "dragList": [ {"x": null} ] } ] })";
    const auto read = SolutionJson::FromJson(text);
    ASSERT_TRUE(read.has_value());

    // Only i, action and minerState stood in the text; the other fields must equal those of a
    // default-constructed entry.
    SolutionPlayback exit;
    exit.i = 1;
    exit.action = PlaybackAction::Exit;
    exit.minerState = 11;
    Solution expected;
    expected.sectionList.push_back({{{{exit}}, {}}, {DragPos(-2, 4)}});
    expected.sectionList.emplace_back();
    // A null playbackFrames reads as an empty list and a null x as the default, while the point
    // itself stays in the list.
    expected.sectionList.push_back({{}, {DragPos()}});
    EXPECT_EQ(*read, expected);
}

class SolutionJsonBadText : public ::testing::TestWithParam<std::string> {};

TEST_P(SolutionJsonBadText, GivesNoSolutionAndLogsAnError) {
    testsupport::LogCapture log;
    EXPECT_FALSE(SolutionJson::FromJson(GetParam()).has_value());
    EXPECT_TRUE(log.Contains("SolutionJson"));
}

// Numbers are neither rounded nor wrapped: 2147483648 is one past the int32 maximum, and
// 18446744073709551615 would turn into -1 if cut to 32 bits. The last text is refused for its
// invalid UTF-8, although that sits under a key the reader would otherwise ignore.
INSTANTIATE_TEST_SUITE_P(Solution, SolutionJsonBadText,
                         ::testing::Values("", "{", R"({"sectionList":[})", "[]", "42", R"({"sectionList":5})",
                                           R"({"sectionList":[5]})", R"({"sectionList":[{"dragList":{"x":1}}]})",
                                           R"({"sectionList":[{"dragList":[{"x":1.5}]}]})",
                                           R"({"sectionList":[{"dragList":[{"x":"1"}]}]})",
                                           R"({"sectionList":[{"dragList":[{"x":2147483648}]}]})",
                                           R"({"sectionList":[{"dragList":[{"y":-2147483649}]}]})",
                                           R"({"sectionList":[{"dragList":[{"y":18446744073709551615}]}]})",
                                           R"({"sectionList":[{"playbackFrames":[{"pList":[{"item":true}]}]}]})",
                                           std::string(R"({"sectionList":[{"x":")") + "\xff\xfe" + "\"}]}"));

} // namespace
