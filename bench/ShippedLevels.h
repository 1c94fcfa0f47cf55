#pragma once
// The shipped levels with their dig scripts, for benchmarks that play them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/LevelFileReader.h"
#include "platform/Log.h"

namespace bench {

inline std::filesystem::path SourceTree() { return SANDPATH_SOURCE_TREE; }

struct ShippedLevel {
    int id = 0;
    std::filesystem::path file;
    std::vector<std::string> strokes; // as the game's --dig takes them
    std::vector<DigStroke> digs;
};

// Every level in content/levels that has a dig script, by id.
inline std::vector<ShippedLevel> ShippedLevels() {
    std::vector<ShippedLevel> out;
    for (const auto& entry : std::filesystem::directory_iterator(SourceTree() / "content/levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        std::ifstream script(SourceTree() / "tests/app/digs" / (stem + ".txt"));
        if (!script) continue;
        ShippedLevel level;
        level.id = std::stoi(stem);
        level.file = entry.path();
        for (std::string line; std::getline(script, line);) {
            DigStroke stroke;
            if (line.empty() || !HeadlessLevelRun::ParseStroke(line, stroke)) continue;
            level.strokes.push_back(line);
            level.digs.push_back(std::move(stroke));
        }
        out.push_back(std::move(level));
    }
    std::sort(out.begin(), out.end(), [](const ShippedLevel& a, const ShippedLevel& b) { return a.id < b.id; });
    return out;
}

// The level's content, quietly (levels log as they build); skips the benchmark when unreadable.
inline std::optional<LevelFileReader::Content> ReadQuietly(const ShippedLevel& shipped, benchmark::State& state) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    std::string error;
    auto level = LevelFileReader::Read(shipped.file, error);
    if (!level) state.SkipWithError(error.c_str());
    return level;
}

// Game seconds a level may run, as the level tests and the solution recorder give it.
inline constexpr double kLevelSeconds = 60.0;

} // namespace bench
