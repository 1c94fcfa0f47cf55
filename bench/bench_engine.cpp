/*
 * Times two engine paths on scenes built before the timed loop: a whole frame over 500 objects
 * carrying two components each, and a message broadcast from a root object to 200 children.
 * Drifter supplies the per-frame work, while PauseListener overrides no update and just answers
 * the message.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace {

// A typical per-frame behaviour: reads time, moves its object a little.
class Drifter : public engine::Component {
protected:
    // Velocity is never reset, so objects keep speeding up across iterations; with a deltaTime of
    // 0.02 one call adds only 0.00002.
    void FixedUpdate() override { velocity_ += 0.001f * engine::Time::deltaTime(); }
    void Update() override {
        glm::vec3 p = transform().localPosition();
        p.x += velocity_ * engine::Time::deltaTime();
        transform().setLocalPosition(p);
    }

private:
    float velocity_ = 0.0f;
};

class PauseListener : public engine::Component {
public:
    int paused = 0;

protected:
    void Awake() override {
        // The handler captures this, so it must not be called once the component is gone.
        Answer("Pause", [this] { ++paused; });
    }
};

void BM_FrameOf500Objects(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* parent = engine.scene().CreateObject("obstacles");
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* o = engine.scene().CreateObject("o" + std::to_string(i), parent);
        o->AddComponent<Drifter>();
        o->AddComponent<PauseListener>();
    }
    for (auto _ : state) engine.Frame(0.02f);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FrameOf500Objects);

void BM_BroadcastTo200Receivers(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* root = engine.scene().CreateObject("miners");
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* miner = engine.scene().CreateObject("m" + std::to_string(i), root);
        miner->AddComponent<PauseListener>();
        engine.scene().CreateObject("body", miner); // a part that does not answer
    }
    for (auto _ : state) benchmark::DoNotOptimize(root->BroadcastMessage("Pause"));
    // Items count the answering miners; the 200 "body" children add to the tree but not to this
    // figure.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BroadcastTo200Receivers);

} // namespace

BENCHMARK_MAIN();
