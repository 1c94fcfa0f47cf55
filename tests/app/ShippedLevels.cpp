/*
 * Finds the level files in the source tree and loads a level or its winning strokes by id.
 * LevelIds feeds the parameterised tests, and LevelFile and DigScript build their paths from such
 * an id, throwing when the file cannot be used.
 */
#include "ShippedLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/TestSupport.h"

namespace shipped {

namespace {

std::vector<DigStroke> Strokes(const std::vector<std::string>& texts) {
    std::vector<DigStroke> out(texts.size());
    // A text that does not parse fails the test but does not stop the loop, so out still has one
    // stroke per text.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(HeadlessLevelRun::ParseStroke(texts[i], out[i])) << texts[i];
    return out;
}

} // namespace

std::vector<int> LevelIds() {
    std::vector<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::SourceDir() / "content/levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        int id = 0;
        const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        // The whole stem must be a number: "12a" stops at the a and is skipped.
        if (ec == std::errc() && end == stem.data() + stem.size()) ids.push_back(id);
    }
    // Directory iteration order is unspecified, so sorting keeps the test order stable.
    std::sort(ids.begin(), ids.end());
    return ids;
}

LevelFileReader::Content LevelFile(int id) {
    std::string error;
    auto level =
        LevelFileReader::Read(testsupport::SourceDir() / "content/levels" / (std::to_string(id) + ".json"), error);
    if (!level) throw std::runtime_error(error);
    return *level;
}

std::vector<DigStroke> DigScript(int id) {
    const auto path = testsupport::SourceDir() / "tests/app/digs" / (std::to_string(id) + ".txt");
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + " is missing");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return Strokes(lines);
}

} // namespace shipped
