#include <benchmark/benchmark.h>

#include "level/GameManager.h"
#include "level/templates/PrefabManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace {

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
