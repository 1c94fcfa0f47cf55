/*
 * Runs the game on one bad level file per case and checks how it refuses: the exit code, a single
 * line of output, and the file's path and the expected words in that line. A case either supplies
 * the text of the file, which the test writes to a temporary folder, or names a path that the
 * system already has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "GameProcess.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ShippedLevel() { return ReadText(testsupport::SourceDir() / "content/levels/1051.json"); }

// The shipped level with one member's value replaced.
std::string WithValue(const std::string& key, const std::string& value) {
    // For "state" and [], the text "state": 2, becomes "state": [], because the value runs from
    // the colon to the next comma or closing brace. The key must therefore be present and hold a
    // plain value. The opening quote in the search keeps "id" from matching inside "stage_id".
    std::string text = ShippedLevel();
    const auto at = text.find("\"" + key + "\":");
    const auto from = text.find(':', at) + 1;
    const auto to = text.find_first_of(",}", from);
    return text.replace(from, to - from, " " + value);
}

struct BadLevel {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<std::string()> text; // empty: the path itself is the case
    const char* path;
    const char* says;
};

class BadLevelFileTest : public ::testing::TestWithParam<BadLevel> {};

// Each is refused by the game with exit 2 and one line naming the file and the fault.
TEST_P(BadLevelFileTest, IsOneClearLineAndExitTwo) {
    testsupport::TempDir dir;
    fs::path file = GetParam().path;
    if (file.empty()) {
        file = dir / "level.json";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the game starts.
        std::ofstream(file, std::ios::binary) << GetParam().text();
    }
    const fs::path out = dir / "out.txt";
    EXPECT_EQ(GameProcess::Run({"--headless", "--level", file.string()}, out), 2);
    const std::string said = ReadText(out);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
}

// The oversized cases are otherwise well formed, so just the limit is at fault: the 10000 brackets
// are all closed, and the 58 * 1048576 = 60817408 spaces after the level are legal JSON
// whitespace. The bytes FF and FE occur in no valid UTF-8 text.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLevelFileTest,
    ::testing::Values(
        BadLevel{"idText", [] { return WithValue("id", "\"1051\""); }, "", "\"id\" must be a whole number"},
        BadLevel{"stageIdBool", [] { return WithValue("stage_id", "true"); }, "",
                 "\"stage_id\" must be a whole number"},
        BadLevel{"stateList", [] { return WithValue("state", "[]"); }, "", "\"state\" must be a whole number"},
        BadLevel{"difficultyObject", [] { return WithValue("difficulty", "{}"); }, "", "\"difficulty\""},
        BadLevel{"idHuge", [] { return WithValue("id", "1e38"); }, "", "not the number 1e+38"},
        BadLevel{"idFraction", [] { return WithValue("id", "1051.5"); }, "", "\"id\" must be a whole number"},
        BadLevel{"minerPosText", [] { return WithValue("x", "\"left\""); }, "", "'x' is not a number"},
        BadLevel{"deepNesting",
                 [] { return "{\"leveldata\": " + std::string(10000, '[') + std::string(10000, ']') + "}"; }, "",
                 "nested deeper than"},
        BadLevel{"syntax", [] { return ShippedLevel().substr(0, 200); }, "", "line "},
        BadLevel{"invalidUtf8", [] { return WithValue("last_change", "\"\xff\xfe\""); }, "", "UTF-8"},
        BadLevel{"huge", [] { return ShippedLevel() + std::string(58u << 20, ' '); }, "", "bytes allowed"},
        BadLevel{"devZero", {}, "/dev/zero", "not a regular file"}, BadLevel{"folder", {}, "/", "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
