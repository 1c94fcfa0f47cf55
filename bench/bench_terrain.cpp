// Terrain costs: one finger-move cut through our cutter against the same
// Clipper calls alone (the ratio shows our layers' overhead), and the build
// of a full level's terrain.
//
// "Clipper alone" is, for each sand cell whose bounds meet the cutter's, the
// two Clipper runs the cutter makes: the even-odd difference of the cell's
// outline and holes less the cutter, then the strictly simple positive union
// into a tree. The cells are picked and the cutter is built before timing.
// "Ours" adds everything around those runs: building the cutter, finding the
// cells among the level's objects, reading the pieces back, each changed
// cell's face, side wall and collider loops, and the rebuild of those
// colliders in the physics world that the next step would do
// (Physics2D::SyncTransforms). Both restore the cells (and ours their
// colliders) outside timing in every iteration, so both pay the same pause.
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
#include "engine/physics/Physics2D.h"
#include "platform/Log.h"

namespace {

constexpr glm::vec2 kFrom{18.0f, 40.0f};
constexpr glm::vec2 kTo{21.0f, 41.0f};

struct Level {
    Level() {
        GJRandom::SetSeed(1046);
        TerrainBuilder(*terrain, cutter).Build(LevelData().soilItems, false, 0.5625f);
        engine.scene().physics().Step(0.02f);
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
        if (!level.cutter.CutRoundedLine(kFrom, kTo, GameGlobals::cutRadius, false)) state.SkipWithError("missed");
        level.engine.scene().physics().SyncTransforms();
        state.PauseTiming();
        for (auto& [cell, outline] : saved)
            if (!(cell->outline() == outline)) cell->UpdateMesh(outline);
        // A step rebuilds the restored colliders and empties Box2D's list of moved proxies.
        level.engine.scene().physics().Step(0.02f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FingerCutOurs);

void BM_FingerCutClipperAlone(benchmark::State& state) {
    Level level;
    const IntPath cutter = CutterShapes::GetCutterTouchPath(kTo, kFrom, GameGlobals::cutRadius);
    const TerrainPath::Box reach = TerrainPath::Bounds(cutter);
    std::vector<SandOutline> touched;
    for (SandPoly* s : level.terrain->SandCells())
        if (TerrainPath::Bounds(s->path).Overlaps(reach)) touched.push_back(s->outline());
    for (auto _ : state) {
        for (const SandOutline& cell : touched) {
            ClipperLib::Paths difference;
            ClipperLib::Clipper clipper;
            clipper.AddPath(cell.path, ClipperLib::ptSubject, true);
            clipper.AddPaths(cell.holes, ClipperLib::ptSubject, true);
            clipper.AddPath(cutter, ClipperLib::ptClip, true);
            clipper.Execute(ClipperLib::ctDifference, difference, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
            ClipperLib::PolyTree tree;
            ClipperLib::Clipper simplify;
            simplify.StrictlySimple(true);
            simplify.AddPaths(difference, ClipperLib::ptSubject, true);
            simplify.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
            benchmark::DoNotOptimize(tree.Total());
        }
        // Nothing to restore: the same pause as ours.
        state.PauseTiming();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(touched.size());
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
