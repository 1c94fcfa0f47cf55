/*
 * Plays every shipped level headless to show that its dig script wins, does so repeatably and with
 * some slack, and that idling doesn't win. The level tests take a level id, load the level and,
 * where needed, its strokes, and judge the returned result. Two plain tests at the end feed bad
 * input to the level reader and the stroke parser.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "ShippedLevels.h"
#include "support/TestSupport.h"

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsWonByItsDigScriptTheSameWayEveryRun) {
    const auto level = shipped::LevelFile(GetParam());
    const auto digs = shipped::DigScript(GetParam());
    const LevelRunResult first = HeadlessLevelRun::Run(level, digs, 60.0);
    EXPECT_EQ(first.result, "won") << first.ToJson();
    const LevelRunResult second = HeadlessLevelRun::Run(level, digs, 60.0);
    // Comparing the JSON and not just the result also catches a second run that wins in a
    // different way.
    EXPECT_EQ(second.ToJson(), first.ToJson());
}

// A finger lands a little off the ideal line: the same strokes moved by one
// unit either way still win.
TEST_P(ShippedLevel, IsWonWithItsStrokesAFingerWidthOff) {
    const auto level = shipped::LevelFile(GetParam());
    const auto digs = shipped::DigScript(GetParam());
    for (const glm::vec2 offset : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
        // A fresh copy for each offset; shifting the same strokes again would add up, and (1, 0)
        // followed by (-1, 0) would land back on the ideal line.
        auto moved = digs;
        for (DigStroke& stroke : moved)
            for (glm::vec2& point : stroke) point += offset;
        const LevelRunResult run = HeadlessLevelRun::Run(level, moved, 60.0);
        EXPECT_EQ(run.result, "won") << "strokes moved by (" << offset.x << ", " << offset.y << "): " << run.ToJson();
    }
}

TEST_P(ShippedLevel, IsNotWonWithoutDigging) {
    const LevelRunResult run = HeadlessLevelRun::Run(shipped::LevelFile(GetParam()), {}, 30.0);
    EXPECT_NE(run.result, "won") << run.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(shipped::LevelIds()), shipped::LevelName);

TEST(LevelFile, BrokenFilesGiveOneClearError) {
    testsupport::TempDir dir;
    // A null text means the file is never written, which makes the missing-file case.
    const std::pair<const char*, const char*> cases[] = {
        {"missing.json", nullptr},
        {"notjson.json", "{ nope"},
        {"rows.json", R"({"leveldata": {"soilRows": ["12"]}})"},
        {"badtype.json", R"({"minerItems": 3})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        if (text) {
            std::FILE* f = std::fopen((dir / name).c_str(), "w");
            std::fputs(text, f);
            std::fclose(f);
        }
        std::string error;
        EXPECT_FALSE(LevelFileReader::Read(dir / name, error));
        // The error has to name the file it is about.
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(DigStroke, ParsesPointListsAndRejectsTheRest) {
    DigStroke stroke;
    ASSERT_TRUE(HeadlessLevelRun::ParseStroke("1,2 3.5,-4", stroke));
    EXPECT_EQ(stroke, (DigStroke{{1.0f, 2.0f}, {3.5f, -4.0f}}));
    // Besides malformed lists, numbers that parse are refused too: 1e39 is beyond a float's range,
    // while 3e9 and -1001 fit a float and still have to fail.
    for (const char* bad : {"", "1", "1,2,3", "1;2", "a,b", "1,2 x", "nan,1", "0,0 3e9,0", "1e39,1", "-1001,0"})
        EXPECT_FALSE(HeadlessLevelRun::ParseStroke(bad, stroke)) << bad;
}
