/*
 * Times the renderer's own work on a null backend, and separately a particle system's simulation
 * plus the building of its render items. Both scenes are filled before the timed loop and keep
 * their object counts, so every iteration handles the same load.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/null/NullRenderBackend.h"

namespace {

// One frame's gathering, sorting and submission for a full grid of cells
// (12 x 18, one mesh each) plus sprites, on the null backend: the cost our
// renderer adds on top of the GL calls.
void BM_RenderGridFrame(benchmark::State& state) {
    platform::NullRenderBackend backend;
    engine::Engine engine;
    engine::SceneRenderer renderer(backend);
    engine.scene().CreateObject("Camera")->AddComponent<engine::Camera>()->transform().setPosition({20, 30, -70});
    auto material = std::make_shared<engine::Material>("Cell");
    for (int i = 0; i < 216; ++i) {
        auto mesh = std::make_shared<engine::Mesh>();
        // Column and row come from i: 13 gives x = 5, y = 5, and the last cell, 215, gives x = 55,
        // y = 85.
        const float x = static_cast<float>(i % 12) * 5.0f, y = static_cast<float>(i / 12) * 5.0f;
        mesh->SetVertices({{x, y, 0}, {x + 5, y, 0}, {x + 5, y + 5, 0}, {x, y + 5, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto* r = engine.scene().CreateObject("Cell")->AddComponent<engine::MeshRenderer>();
        r->mesh = std::move(mesh);
        // All cells share one material but each has its own mesh.
        r->setSharedMaterial(material);
    }
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        engine.scene().CreateObject("Sprite")->AddComponent<engine::SpriteRenderer>()->transform().setPosition(
            {static_cast<float>(i), 10.0f, static_cast<float>(i % 7)});
    for (auto _ : state) {
        renderer.Render(engine.scene());
        benchmark::DoNotOptimize(backend.frameDraws().data());
    }
    state.counters["draws"] = static_cast<double>(renderer.lastDrawCount());
}
// The argument is the sprite count: the grid alone, then the grid with 100 sprites.
BENCHMARK(BM_RenderGridFrame)->Arg(0)->Arg(100);

void BM_ParticlesStepAndMesh(benchmark::State& state) {
    engine::Engine engine;
    auto* camera = engine.scene().CreateObject("Camera")->AddComponent<engine::Camera>();
    auto* particles = engine.scene().CreateObject("Dust")->AddComponent<engine::ParticleSystem>();
    particles->maxParticles = 500;
    // At 1/60 s a step, a lifetime of 1e6 s lasts about 60 million steps; with emission off, the
    // 500 particles emitted below neither expire nor multiply.
    particles->startLifetime = 1e6f;
    particles->emissionRate = 0.0f;
    particles->Emit(500);
    std::vector<engine::RenderItem> items;
    for (auto _ : state) {
        particles->Simulate(1.0f / 60.0f);
        // Without this the list would grow with every iteration; clearing a vector keeps its
        // capacity, so later rounds can reuse the memory.
        items.clear();
        particles->AppendRenderItems(*camera, items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ParticlesStepAndMesh);

} // namespace

BENCHMARK_MAIN();
