// Physics steps of a level-sized scene through the engine's physics layer,
// against the same scene in bare Box2D: the layer should cost at most 1.3
// times bare Box2D.
//
// Both sides do the same work. Each iteration is one episode of kEpisode
// steps from a freshly built scene (built outside the timing), so both sides
// step the same states. The bodies carry what our Rigidbody2D gives them: an
// explicit mass of 1, angular damping 0.05, friction 0.4 and density 1; the
// terrain cells are static chain loops. Per step both apply the same forces
// to the four "miners" and run the same probes: a circle cast that first
// tests the start for overlap and then marches along the path in stretches
// of max(4r, 2) (our query's way of casting), and two closest-hit rays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "bench/ShippedLevels.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainLoopCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/Log.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kCellsX = 10, kCellsY = 10, kBodies = 40, kMiners = 4;
constexpr int kEpisode = 300;

// A jagged terrain cell: a rough circle of 16 points around (cx, cy).
std::vector<glm::vec2> Cell(int i, int j) {
    std::vector<glm::vec2> pts;
    const float cx = static_cast<float>(i) * 6.0f - 27.0f, cy = static_cast<float>(j) * 6.0f - 40.0f;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / 16.0f;
        const float r = 2.0f + 0.4f * std::sin(static_cast<float>(k * 3 + i + j));
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

glm::vec2 BodyStart(int n) {
    return {static_cast<float>(n % 10) * 6.0f - 27.0f + 0.7f, 22.0f + static_cast<float>(n / 10) * 3.0f};
}

// The probes of one step: per miner one circle cast and two rays (x 4 miners), as the miners' step does.
struct Probe {
    glm::vec2 origin, dir;
    float radius, distance;
};
std::vector<Probe> Probes(const std::vector<glm::vec2>& miners) {
    std::vector<Probe> out;
    for (glm::vec2 m : miners) {
        out.push_back({m + glm::vec2(0.0f, 1.5f), {0.7f, 0.2f}, 1.0f, 10.0f});
        out.push_back({m, {0.0f, -1.0f}, 0.0f, 10.0f});
        out.push_back({m + glm::vec2(0.0f, 1.5f), {1.0f, 0.0f}, 0.0f, 4.0f});
    }
    return out;
}

struct LayerScene {
    engine::Engine engine;
    std::vector<engine::Rigidbody2D*> bodies;
    LayerScene() {
        engine::Scene& scene = engine.scene();
        for (int i = 0; i < kCellsX; ++i)
            for (int j = 0; j < kCellsY; ++j) {
                engine::GameObject* o = scene.CreateObject("SandPoly");
                o->AddComponent<engine::ChainLoopCollider2D>()->SetOutline(Cell(i, j));
            }
        for (int n = 0; n < kBodies; ++n) {
            engine::GameObject* o = scene.CreateObject("Body");
            const glm::vec2 p = BodyStart(n);
            o->transform().setLocalPosition({p.x, p.y, 0.0f});
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            if (n < kMiners) rb->setSleepingAllowed(false);
            if (n % 2)
                o->AddComponent<engine::CircleCollider2D>()->setRadius(0.5f);
            else
                o->AddComponent<engine::BoxCollider2D>()->setSize({1.0f, 1.0f});
            bodies.push_back(rb);
        }
    }
    void StepOnce() {
        engine::Physics2D& physics = engine.scene().physics();
        physics.Step(kStep);
        std::vector<glm::vec2> miners;
        for (int m = 0; m < kMiners; ++m) miners.push_back(bodies[static_cast<std::size_t>(m)]->position());
        for (const Probe& p : Probes(miners)) {
            if (p.radius > 0.0f)
                benchmark::DoNotOptimize(physics.CircleCast(p.origin, p.radius, p.dir, p.distance));
            else
                benchmark::DoNotOptimize(physics.Raycast(p.origin, p.dir, p.distance));
        }
        for (int m = 0; m < kMiners; ++m) bodies[static_cast<std::size_t>(m)]->AddForce({0.5f, 0.0f});
    }
};

// Bare Box2D: the same bodies, fixtures and materials, a closest-hit ray
// callback and the same marching circle cast.
struct BareScene {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> bodies;
    std::vector<b2Fixture*> candidates;
    BareScene() {
        for (int i = 0; i < kCellsX; ++i)
            for (int j = 0; j < kCellsY; ++j) {
                b2BodyDef def;
                b2Body* cell = world.CreateBody(&def);
                std::vector<b2Vec2> pts;
                for (glm::vec2 p : Cell(i, j)) pts.emplace_back(p.x, p.y);
                b2ChainShape chain;
                chain.CreateLoop(pts.data(), static_cast<int>(pts.size()));
                b2FixtureDef fd;
                fd.shape = &chain;
                fd.density = 1.0f;
                fd.friction = 0.4f;
                cell->CreateFixture(&fd);
            }
        for (int n = 0; n < kBodies; ++n) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const glm::vec2 p = BodyStart(n);
            def.position.Set(p.x, p.y);
            def.allowSleep = n >= kMiners;
            def.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef fd;
            b2CircleShape circle;
            circle.m_radius = 0.5f;
            b2PolygonShape box;
            box.SetAsBox(0.5f, 0.5f);
            fd.shape = n % 2 ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
            fd.density = 1.0f;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            md.I *= 1.0f / md.mass;
            md.mass = 1.0f;
            b->SetMassData(&md);
            bodies.push_back(b);
        }
    }
    struct Closest : b2RayCastCallback {
        float best = 1.0f;
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float f) override {
            best = f;
            return f;
        }
    };
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*>& found;
        explicit Collect(std::vector<b2Fixture*>& out) : found(out) {}
        bool ReportFixture(b2Fixture* f) override {
            if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
            return true;
        }
    };
    static b2AABB Around(glm::vec2 a, glm::vec2 b, float r) {
        b2AABB box;
        box.lowerBound.Set(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r);
        box.upperBound.Set(std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
        return box;
    }
    float CircleCast(const Probe& p) {
        const glm::vec2 d = glm::normalize(p.dir);
        b2CircleShape circle;
        circle.m_radius = p.radius;
        b2Transform at;
        at.Set(b2Vec2(p.origin.x, p.origin.y), 0.0f);
        // Starting inside something is a hit at distance 0.
        candidates.clear();
        Collect start(candidates);
        world.QueryAABB(&start, Around(p.origin, p.origin, p.radius));
        for (b2Fixture* f : candidates)
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
                if (b2TestOverlap(f->GetShape(), child, &circle, 0, f->GetBody()->GetTransform(), at)) return 0.0f;
        b2ShapeCastInput in;
        in.proxyB.Set(&circle, 0);
        in.transformB = at;
        in.translationB.Set(d.x * p.distance, d.y * p.distance);
        float best = 2.0f;
        const float stretch = std::max(4.0f * p.radius, 2.0f);
        b2AABB previous;
        previous.lowerBound.SetZero();
        previous.upperBound.SetZero();
        bool hasPrevious = false;
        for (float s = 0.0f; s < p.distance;) {
            const float e = std::min(s + stretch, p.distance);
            const b2AABB box = Around(p.origin + d * s, p.origin + d * e, p.radius);
            candidates.clear();
            Collect c(candidates);
            world.QueryAABB(&c, box);
            for (b2Fixture* f : candidates)
                for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                    const b2AABB& childBox = f->GetAABB(child);
                    if (!b2TestOverlap(childBox, box) || (hasPrevious && b2TestOverlap(childBox, previous))) continue;
                    in.proxyA.Set(f->GetShape(), child);
                    in.transformA = f->GetBody()->GetTransform();
                    b2ShapeCastOutput out;
                    if (b2ShapeCast(&out, &in)) best = std::min(best, out.lambda);
                }
            if (best * p.distance <= e) break;
            previous = box;
            hasPrevious = true;
            s = e;
        }
        return best;
    }
    void StepOnce() {
        world.Step(kStep, 8, 3);
        std::vector<glm::vec2> miners;
        for (int m = 0; m < kMiners; ++m) {
            const b2Vec2 p = bodies[static_cast<std::size_t>(m)]->GetPosition();
            miners.push_back({p.x, p.y});
        }
        for (const Probe& p : Probes(miners)) {
            if (p.radius > 0.0f) {
                benchmark::DoNotOptimize(CircleCast(p));
            } else {
                Closest c;
                const glm::vec2 e = p.origin + glm::normalize(p.dir) * p.distance;
                world.RayCast(&c, b2Vec2(p.origin.x, p.origin.y), b2Vec2(e.x, e.y));
                benchmark::DoNotOptimize(c.best);
            }
        }
        for (int m = 0; m < kMiners; ++m) bodies[static_cast<std::size_t>(m)]->ApplyForceToCenter({0.5f, 0.0f}, true);
    }
};

template <class Scene>
void RunEpisodes(benchmark::State& state) {
    platform::Log::SetVerbose(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        for (int i = 0; i < kEpisode; ++i) scene->StepOnce();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void BM_PhysicsEpisode_Layer(benchmark::State& state) { RunEpisodes<LayerScene>(state); }
void BM_PhysicsEpisode_BareBox2D(benchmark::State& state) { RunEpisodes<BareScene>(state); }

BENCHMARK(BM_PhysicsEpisode_BareBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsEpisode_Layer)->Unit(benchmark::kMillisecond);

// A shipped level played by its dig script, start to outcome: "step_us" is
// our Physics2D::Step (transform sync, body hooks, Box2D's step, write-back,
// contact collection and delivery), "world_us" the b2World::Step inside it,
// per step of the same run; "ratio" is the one over the other.
void BM_ShippedLevelStep(benchmark::State& state, const bench::ShippedLevel& shipped) {
    const auto level = bench::ReadQuietly(shipped, state);
    if (!level) return;
    engine::Physics2D::StepTimes times;
    engine::Physics2D::MeasureStepTimes(&times);
    for (auto _ : state)
        benchmark::DoNotOptimize(HeadlessLevelRun::Run(*level, shipped.digs, bench::kLevelSeconds).steps);
    engine::Physics2D::MeasureStepTimes(nullptr);
    const double steps = static_cast<double>(std::max<std::int64_t>(times.steps, 1));
    state.counters["step_us"] = times.stepSeconds / steps * 1e6;
    state.counters["world_us"] = times.worldSeconds / steps * 1e6;
    state.counters["ratio"] = times.worldSeconds > 0.0 ? times.stepSeconds / times.worldSeconds : 0.0;
}

const int registered = [] {
    for (const bench::ShippedLevel& level : bench::ShippedLevels())
        benchmark::RegisterBenchmark(("BM_ShippedLevelStep/" + std::to_string(level.id)).c_str(),
                                     [level](benchmark::State& state) { BM_ShippedLevelStep(state, level); })
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
