/*
 * Runs levels from the source tree headlessly, with and without their winning strokes, and checks
 * the text parsers those runs depend on. Load and Strokes turn a level id and its script into the
 * inputs of HeadlessLevelRun::Run. The last two tests cover what the reader and the stroke parser
 * refuse.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/HeadlessLevelRun.h"
#include "core/runtime/LevelFileReader.h"
#include "support/TestSupport.h"

namespace {

// Each shipped level with the strokes that win it.
const std::map<int, std::vector<std::string>>& DigScripts() {
    // One string is one stroke and the strings are in digging order. Level 1049 has two, the
    // second starting at 35,43 where the first ends. The map is built on the first call and shared
    // afterwards, so the returned reference stays valid.
    static const std::map<int, std::vector<std::string>> scripts = {
        {1046, {"20,43 38,43"}},
        {1047, {"37,68 5,43"}},
        {1048, {"3,68 35,43"}},
        {1049, {"3,68 35,43", "35,43 5,43"}},
        {1050, {"37,68 5,43", "5,43 35,43"}},
        {1051, {"8,43 32,43", "8,47 32,47"}},
        {1052, {"32,43 8,43", "32,47 8,47"}},
        {1053, {"36,43 3,43", "36,47 3,47"}},
        {1054, {"8,43 32,43", "8,47 32,47"}},
        {1055, {"8,43 32,43", "8,47 32,47"}},
        {1056, {"8,43 32,43", "8,47 32,47"}},
        {1057, {"3,43 37,43", "3,47 37,47"}},
        {1058, {"8,43 32,43", "8,47 32,47"}},
        {1059, {"13,43 27,43", "13,47 27,47"}},
        {1060, {"8,28 32,28", "8,32 32,32"}},
        {1061, {"37,60 5,37"}},
        {1062, {"2,55 17,38"}},
        {1063, {"37,60 5,37"}},
        {1064, {"3,75 30,57", "37,55 5,37"}},
        {1065, {"8,71 30,57", "30,56 4,42"}},
        {1066, {"23,73 32,73"}},
    };
    return scripts;
}

LevelFileReader::Content Load(int id) {
    std::string error;
    auto level = LevelFileReader::Read(testsupport::SourceDir() / "content/levels" / (std::to_string(id) + ".json"), error);
    if (!level) throw std::runtime_error(error);
    return *level;
}

std::vector<DigStroke> Strokes(const std::vector<std::string>& texts) {
    std::vector<DigStroke> out;
    for (const std::string& t : texts) {
        DigStroke s;
        // A failed parse is reported with its text, but the stroke is still added and the run goes
        // on.
        EXPECT_TRUE(HeadlessLevelRun::ParseStroke(t, s)) << t;
        out.push_back(s);
    }
    return out;
}

} // namespace

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsWonByItsDigScriptTheSameWayEveryRun) {
    const auto level = Load(GetParam());
    // at() throws for an id without a script, so an id added to the instantiation below needs an
    // entry in DigScripts too.
    const auto digs = Strokes(DigScripts().at(GetParam()));
    const LevelRunResult first = HeadlessLevelRun::Run(level, digs, 60.0);
    EXPECT_EQ(first.result, "won") << first.ToJson();
    // The same level and strokes go in again; equal JSON shows that no state left by the first run
    // changes the second.
    const LevelRunResult second = HeadlessLevelRun::Run(level, digs, 60.0);
    EXPECT_EQ(second.ToJson(), first.ToJson());
}

TEST_P(ShippedLevel, IsNotWonWithoutDigging) {
    // Guards against a level that wins by itself, which would make the script test above prove
    // nothing.
    const LevelRunResult run = HeadlessLevelRun::Run(Load(GetParam()), {}, 30.0);
    EXPECT_NE(run.result, "won") << run.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Values(1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066));

TEST(LevelFile, BrokenFilesGiveOneClearError) {
    testsupport::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"missing.json", nullptr},
        {"notjson.json", "{ nope"},
        {"rows.json", R"({"leveldata": {"soilRows": ["12"]}})"},
        {"badtype.json", R"({"minerItems": 3})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // A null text means the file is not created, which gives the missing-file case.
        if (text) {
            std::FILE* f = std::fopen((dir / name).c_str(), "w");
            std::fputs(text, f);
            std::fclose(f);
        }
        std::string error;
        EXPECT_FALSE(LevelFileReader::Read(dir / name, error));
        // The error has to contain the file name, so that a failure among many levels can be
        // traced to its file.
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(DigStroke, ParsesPointListsAndRejectsTheRest) {
    DigStroke stroke;
    ASSERT_TRUE(HeadlessLevelRun::ParseStroke("1,2 3.5,-4", stroke));
    EXPECT_EQ(stroke, (DigStroke{{1.0f, 2.0f}, {3.5f, -4.0f}}));
    // The list covers empty text, a missing or extra coordinate, a wrong separator and a bad
    // second point. Standard float parsing accepts "nan", so that one needs its own refusal.
    for (const char* bad : {"", "1", "1,2,3", "1;2", "a,b", "1,2 x", "nan,1"}) EXPECT_FALSE(HeadlessLevelRun::ParseStroke(bad, stroke)) << bad;
}
