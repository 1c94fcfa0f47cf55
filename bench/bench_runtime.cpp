// Headless play of the shipped levels, each by its dig script from the
// level build to its outcome (won, lost, or the level tests' 60 game
// seconds). "x_realtime" is game time over wall time; the target is 1000x.
//
// BM_PlayShippedLevel plays inside this process: level read, build and play,
// as the level tests do. BM_WholeProcessPlay starts the game itself
// (`sandpath --headless --level F --dig ... --json`) and waits for it, so
// start-up, the packaged databases and the first level build in a fresh
// process are paid too (SANDPATH_GAME in the environment names another build
// of the game to time). Both count the game seconds the run reports.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/ShippedLevels.h"
#include "core/LevelDataJson.h"
#include "platform/Log.h"

namespace {

void BM_PlayShippedLevel(benchmark::State& state, const bench::ShippedLevel& shipped) {
    const auto level = bench::ReadQuietly(shipped, state);
    if (!level) return;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        const LevelRunResult run = HeadlessLevelRun::Run(*level, shipped.digs, bench::kLevelSeconds);
        gameSeconds += run.game_seconds;
        benchmark::DoNotOptimize(run.steps);
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

// Runs the game and returns the game seconds from its JSON line (negative on
// failure); adds the CPU seconds the game used to `cpuSeconds`.
double RunGame(const bench::ShippedLevel& shipped, double& cpuSeconds) {
    std::vector<std::string> args = {bench::GameProgram(SANDPATH_GAME), "--headless", "--level", shipped.file.string()};
    for (const std::string& stroke : shipped.strokes) {
        args.push_back("--dig");
        args.push_back(stroke);
    }
    for (const char* a : {"--seconds", "60", "--json"}) args.emplace_back(a);
    const bench::GameProcessResult run = bench::RunGameProcess(std::move(args));
    cpuSeconds += run.cpuSeconds;
    const std::size_t at = run.output.find("\"game_seconds\":");
    if (!run.exitedOk || at == std::string::npos) return -1.0;
    return std::stod(run.output.substr(at + 15));
}

void BM_WholeProcessPlay(benchmark::State& state, const bench::ShippedLevel& shipped) {
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        const double seconds = RunGame(shipped, cpuSeconds);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not report an outcome");
            return;
        }
        gameSeconds += seconds;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    // On a loaded machine the game's own CPU time says more than the wall clock.
    if (cpuSeconds > 0.0) state.counters["x_realtime_cpu"] = gameSeconds / cpuSeconds;
}

// The first shipped level crowded with 20 miners (a row along its top) or
// 80 wooden boxes (a block above its sand), played headless for ten game
// seconds without digging: "us_per_step" is the wall time of a physics step
// with everything around it (one step is one headless frame); the target is
// under 1 ms. The build is in the time too, spread over the 500 steps.
void BM_CrowdedLevel(benchmark::State& state, bool props) {
    const std::vector<bench::ShippedLevel> levels = bench::ShippedLevels();
    if (levels.empty()) return state.SkipWithError("no shipped levels");
    auto level = bench::ReadQuietly(levels.front(), state);
    if (!level) return;
    LevelData& data = level->data;
    if (props) {
        for (int i = 0; i < 80; ++i) {
            Obstacle box;
            box.type = ObstacleType::WoodBox;
            box.pos = {4.0f + static_cast<float>(i % 10) * 3.5f, 64.0f + static_cast<float>(i / 10) * 2.5f};
            data.obstacles.push_back(box);
        }
    } else {
        const MinerItem first = data.minerItems.empty() ? MinerItem{{30.0f, 62.9f}, 1.0f, 0} : data.minerItems.front();
        data.minerItems.clear();
        for (int i = 0; i < 20; ++i)
            data.minerItems.push_back({{3.0f + static_cast<float>(i) * 1.8f, first.pos.y}, i % 2 ? -1.0f : 1.0f, 0});
    }
    // The build reads the level's row, as a level from the store would be.
    if (level->row) level->row->leveldata = nlohmann::ordered_json(data).dump();
    long long steps = 0;
    LevelRunResult run;
    for (auto _ : state) {
        run = HeadlessLevelRun::Run(*level, {}, 10.0);
        steps += run.steps;
    }
    state.counters["miners"] = run.miners;
    state.counters["steps"] = static_cast<double>(run.steps);
    state.counters["us_per_step"] = benchmark::Counter(static_cast<double>(steps) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_CrowdedLevel, miners20, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CrowdedLevel, props80, true)->Unit(benchmark::kMillisecond);

const int registered = [] {
    for (const bench::ShippedLevel& level : bench::ShippedLevels()) {
        const std::string id = std::to_string(level.id);
        benchmark::RegisterBenchmark(("BM_PlayShippedLevel/" + id).c_str(), [level](benchmark::State& state) {
            BM_PlayShippedLevel(state, level);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_WholeProcessPlay/" + id).c_str(),
                                     [level](benchmark::State& state) { BM_WholeProcessPlay(state, level); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
