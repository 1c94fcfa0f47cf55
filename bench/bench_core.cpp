/*
 * Times single draws from the random generator and the parsing of a level's JSON text. Both draw
 * benchmarks set the same seed before their loop, and the parse benchmark builds its text once, so
 * setup stays out of the measured time.
 */
#include <benchmark/benchmark.h>

#include "core/GJRandom.h"
#include "core/LevelData.h"

namespace {

void BM_GJRandomDraw(benchmark::State& state) {
    GJRandom::SetSeed(1046);
    for (auto _ : state) benchmark::DoNotOptimize(GJRandom::NextInt());
}
BENCHMARK(BM_GJRandomDraw);

void BM_GJRandomRange(benchmark::State& state) {
    GJRandom::SetSeed(1046);
    for (auto _ : state) benchmark::DoNotOptimize(GJRandom::Range(0, 10, false));
}
BENCHMARK(BM_GJRandomRange);

// A busy level: the full 216-cell grid, 40 obstacles and 6 miners.
std::string FullLevelText() {
    LevelData data;
    data.level_id = 1046;
    data.creator = "bench";
    for (int i = 0; i < 40; ++i) {
        Obstacle o;
        // The remainder keeps the cast below kObstacleTypeCount while i runs up to 39, so types
        // repeat in turn.
        o.type = static_cast<ObstacleType>(i % kObstacleTypeCount);
        o.pos = {1.5f * static_cast<float>(i), 0.25f * static_cast<float>(i)};
        o.rotation = 12.5f;
        data.obstacles.push_back(o);
    }
    for (int i = 0; i < 6; ++i)
        data.minerItems.push_back(MinerItem{{5.0f * static_cast<float>(i), 40.0f}, 1.0f, i % 2});
    return data.ToJson();
}

void BM_LevelDataParse(benchmark::State& state) {
    const std::string text = FullLevelText();
    for (auto _ : state) {
        auto level = LevelData::FromJson(text);
        benchmark::DoNotOptimize(level);
    }
    // Each iteration parses the whole text, so iterations times its length gives bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LevelDataParse);

} // namespace

BENCHMARK_MAIN();
