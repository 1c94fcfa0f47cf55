/*
 * Plays each shipped level once headless and then through the window's frame loop at five sets of
 * frame times, expecting the same result JSON from all of them. A frame-time function, asked by
 * frame number, answers in seconds and is handed to LevelRunner::Play, which fills in the result.
 * The headless run is the yardstick and has to be a win itself. One printed row per level sums up
 * results and step counts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "app/AppShell.h"
#include "app/LevelRunner.h"
#include "engine/Engine.h"
#include "level/runtime/LevelFileRun.h"
#include "screens/UIManager.h"

namespace {

// Both kinds of run get this same figure, so a differing outcome can't come from differing limits.
constexpr double kSeconds = 60.0;

// A level file through the window's own frame loop (null renderer) at the
// given frame times, its dig strokes arriving as touches.
LevelRunResult PlayInTheWindowLoop(const LevelFileReader::Content& level, const std::vector<DigStroke>& digs,
                                   const AppShell::FrameTimes& frameTimes) {
    AppOptions options;
    options.headless = true;
    options.level = "level.json";
    LevelFileRun run(level, {digs, kSeconds, nullptr});
    LevelRunResult result;
    EXPECT_EQ(LevelRunner::Play(options, run, result, frameTimes), 0);
    // This state is static and outlives the run; without the reset the next run in this process
    // would start from the last one's end state.
    UIManager::state = GameState::loading;
    return result;
}

AppShell::FrameTimes Fps(float fps) {
    // Captured by value, as the returned function outlives this call. 20 gives 0.05 s for every
    // frame.
    return [fps](int) { return 1.0f / fps; };
}

// A phone that stutters: frames from 4 ms to 70 ms in no simple rhythm.
float Uneven(int frame) {
    static constexpr float kTimes[] = {0.004f, 1.0f / 30, 0.07f, 1.0f / 144, 0.011f, 1.0f / 20, 0.0165f, 0.043f};
    return kTimes[static_cast<std::size_t>(frame * 5 + frame / 3) % std::size(kTimes)];
}

class FrameRateParity : public ::testing::TestWithParam<int> {};

TEST_P(FrameRateParity, TheWindowLoopGivesTheHeadlessOutcomeAtEveryFrameRate) {
    const auto level = shipped::LevelFile(GetParam());
    const auto digs = shipped::DigScript(GetParam());
    const LevelRunResult headless = HeadlessLevelRun::Run(level, digs, kSeconds);
    // Not an ASSERT: after a lost headless run the window runs are still compared and the row
    // still printed.
    EXPECT_EQ(headless.result, "won") << headless.ToJson();
    const std::pair<const char*, AppShell::FrameTimes> rates[] = {
        {"20", Fps(20)}, {"30", Fps(30)}, {"60", Fps(60)}, {"144", Fps(144)}, {"uneven", Uneven}};
    std::string row =
        std::to_string(GetParam()) + ": headless " + headless.result + " " + std::to_string(headless.steps) + " steps";
    for (const auto& [name, times] : rates) {
        const LevelRunResult window = PlayInTheWindowLoop(level, digs, times);
        EXPECT_EQ(window.ToJson(), headless.ToJson()) << "at " << name << " frames a second";
        row += std::string(" | ") + name + " " + window.result + " " + std::to_string(window.steps);
    }
    std::printf("%s\n", row.c_str());
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameRateParity, ::testing::ValuesIn(shipped::LevelIds()),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
