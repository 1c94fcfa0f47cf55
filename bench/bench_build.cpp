#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "bench/ShippedLevels.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "level/GameManager.h"
#include "level/templates/PrefabManager.h"
#include "platform/Log.h"

namespace {

// The first level build in a fresh process: each iteration forks a child
// that has built nothing yet, and the child times building the first shipped
// level and taking its first physics step (what a headless check or a cold
// start pays before play). Set against the same build in a warm process
// below. Registered first, so the parent has built nothing when it forks.
double TimeBuildAndFirstStep(const LevelFileReader::Content& level) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HeadlessLevelRun::Run(level, {}, 0.02).steps);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstLevelBuildInProcess(benchmark::State& state) {
    const std::vector<bench::ShippedLevel> levels = bench::ShippedLevels();
    if (levels.empty()) return state.SkipWithError("no shipped levels");
    const auto level = bench::ReadQuietly(levels.front(), state);
    if (!level) return;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) return state.SkipWithError("pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(out[0]);
            const double seconds = TimeBuildAndFirstStep(*level);
            const bool sent = write(out[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
            _exit(sent ? 0 : 1);
        }
        close(out[1]);
        double seconds = -1.0;
        const bool read_ok =
            child > 0 && read(out[0], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
        close(out[0]);
        if (child > 0) waitpid(child, nullptr, 0);
        if (!read_ok) return state.SkipWithError("the child did not report");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstLevelBuildInProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelBuildWarmProcess(benchmark::State& state) {
    const std::vector<bench::ShippedLevel> levels = bench::ShippedLevels();
    if (levels.empty()) return state.SkipWithError("no shipped levels");
    const auto level = bench::ReadQuietly(levels.front(), state);
    if (!level) return;
    TimeBuildAndFirstStep(*level);
    for (auto _ : state) state.SetIterationTime(TimeBuildAndFirstStep(*level));
}
BENCHMARK(BM_LevelBuildWarmProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// 96 sand cells (the top rows empty) and 20 props of mixed kinds.
LevelData FullLevel() {
    LevelData data;
    data.level_id = 1046;
    data.soilItems.assign(216, 0);
    for (int i = 0; i < 96; ++i) data.soilItems[static_cast<std::size_t>(i)] = 1;
    data.soilItems[100] = 2;
    data.exitItem.pos = {30.0f, 20.0f};
    const ObstacleType kinds[] = {ObstacleType::WoodBox, ObstacleType::StoneBall, ObstacleType::GoldCoin,
                                  ObstacleType::Bomb,    ObstacleType::Trapdoor,  ObstacleType::GoldStone,
                                  ObstacleType::Cross,   ObstacleType::IceBox,    ObstacleType::CutHole,
                                  ObstacleType::Wall};
    for (int i = 0; i < 20; ++i) {
        Obstacle o;
        o.type = kinds[i % 10];
        o.pos = {4.0f + static_cast<float>(i % 5) * 8.0f, 30.0f + static_cast<float>(i / 5) * 10.0f};
        data.obstacles.push_back(o);
    }
    data.minerItems.push_back({{10.0f, 60.0f}, 1.0f, 0});
    return data;
}

void BM_BuildFullLevel(benchmark::State& state) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    engine::Engine engine;
    engine::GameObject* root = engine.scene().CreateObject("Game");
    root->AddComponent<PrefabManager>();
    auto* game = root->AddComponent<GameManager>();
    game->levelData = FullLevel();
    for (auto _ : state) {
        game->SetupLevel(-1);
        for (int frame = 0; frame < 3; ++frame) engine.Frame(0.02f);
        benchmark::DoNotOptimize(game->levelObjects.size());
    }
}
BENCHMARK(BM_BuildFullLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
