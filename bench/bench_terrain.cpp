// Terrain costs: one finger-move cut through our cutter against the same
// Clipper calls alone (the ratio shows our layers' overhead), and the build
// of a full level's terrain.
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/LevelData.h"
#include "core/terrain/CutterShapes.h"
#include "core/terrain/LevelObjectList.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainBuilder.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace {

constexpr glm::vec2 kFrom{18.0f, 40.0f};
constexpr glm::vec2 kTo{21.0f, 41.0f};

struct Level {
    Level() {
        GJRandom::SetSeed(1046);
        TerrainBuilder(*terrain, cutter).Build(LevelData().soilItems, false, 0.5625f);
    }
    engine::Engine engine;
    LevelObjectList objects;
    Terrain* terrain = engine.scene().CreateObject("Soil")->AddComponent<Terrain>(objects);
    TerrainCutter cutter{*terrain, nullptr};
};

void BM_FingerCutOurs(benchmark::State& state) {
    Level level;
    std::vector<std::pair<SandPoly*, SandOutline>> saved;
    for (SandPoly* s : level.terrain->SandCells()) saved.emplace_back(s, s->outline());
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.cutter.CutRoundedLine(kFrom, kTo, GameGlobals::cutRadius, false));
        state.PauseTiming();
        for (auto& [cell, outline] : saved)
            if (!(cell->outline() == outline)) cell->UpdateMesh(outline);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FingerCutOurs);

void BM_FingerCutClipperAlone(benchmark::State& state) {
    Level level;
    const IntPath cutter = CutterShapes::GetCutterTouchPath(kTo, kFrom, GameGlobals::cutRadius);
    const TerrainPath::Box reach = TerrainPath::Bounds(cutter);
    std::vector<IntPath> touched;
    for (SandPoly* s : level.terrain->SandCells())
        if (TerrainPath::Bounds(s->path).Overlaps(reach)) touched.push_back(s->path);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<IntPath> cells = touched;
        state.ResumeTiming();
        for (const IntPath& cell : cells) {
            ClipperLib::Clipper clipper;
            clipper.AddPath(cell, ClipperLib::ptSubject, true);
            clipper.AddPath(cutter, ClipperLib::ptClip, true);
            ClipperLib::Paths result;
            clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
            ClipperLib::SimplifyPolygons(result, ClipperLib::pftPositive);
            benchmark::DoNotOptimize(result.data());
        }
    }
}
BENCHMARK(BM_FingerCutClipperAlone);

void BM_LevelTerrainBuild(benchmark::State& state) {
    engine::Engine engine;
    LevelObjectList objects;
    Terrain* terrain = engine.scene().CreateObject("Soil")->AddComponent<Terrain>(objects);
    TerrainCutter cutter(*terrain, nullptr);
    const LevelData level;
    for (auto _ : state) {
        GJRandom::SetSeed(1046);
        TerrainBuilder(*terrain, cutter).Build(level.soilItems, false, 0.5625f);
        state.PauseTiming();
        objects.DestroyAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelTerrainBuild);

} // namespace

BENCHMARK_MAIN();
