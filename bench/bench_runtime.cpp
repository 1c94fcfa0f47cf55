#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/LevelFileReader.h"

// A whole level played headless by its dig script. "steps/s" against the
// 50 steps of one game second gives the multiple of real time (target 200x).
static void BM_PlayLevelByDigScript(benchmark::State& state) {
    std::string error;
    const auto level = LevelFileReader::Read(std::filesystem::path(__FILE__).parent_path().parent_path() / "content/levels/1051.json", error);
    if (!level) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<DigStroke> digs = {{{8.0f, 43.0f}, {32.0f, 43.0f}}, {{8.0f, 47.0f}, {32.0f, 47.0f}}};
    long long steps = 0;
    for (auto _ : state) {
        const LevelRunResult run = HeadlessLevelRun::Run(*level, digs, 60.0);
        steps += run.steps;
        benchmark::DoNotOptimize(run.steps);
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(steps) / 50.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayLevelByDigScript)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
