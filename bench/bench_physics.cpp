// One physics step of a level-sized scene through the engine's physics layer,
// against the same scene in bare Box2D, side by side: the layer should cost
// at most 1.3 times bare Box2D.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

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
            o->transform().localPosition = {p.x, p.y, 0.0f};
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            if (n < kMiners) rb->setSleepingAllowed(false);
            if (n % 2)
                o->AddComponent<engine::CircleCollider2D>()->setRadius(0.5f);
            else
                o->AddComponent<engine::BoxCollider2D>()->setSize({1.0f, 1.0f});
            bodies.push_back(rb);
        }
        for (int i = 0; i < 50; ++i) StepOnce();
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

// Bare Box2D: the same bodies and fixtures, a closest-hit ray callback and a
// swept-box query with b2ShapeCast for the circle casts.
struct BareScene {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> bodies;
    BareScene() {
        for (int i = 0; i < kCellsX; ++i)
            for (int j = 0; j < kCellsY; ++j) {
                b2BodyDef def;
                b2Body* cell = world.CreateBody(&def);
                std::vector<b2Vec2> pts;
                for (glm::vec2 p : Cell(i, j)) pts.emplace_back(p.x, p.y);
                b2ChainShape chain;
                chain.CreateLoop(pts.data(), static_cast<int>(pts.size()));
                cell->CreateFixture(&chain, 0.0f);
            }
        for (int n = 0; n < kBodies; ++n) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const glm::vec2 p = BodyStart(n);
            def.position.Set(p.x, p.y);
            def.allowSleep = n >= kMiners;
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
        for (int i = 0; i < 50; ++i) StepOnce();
    }
    struct Closest : b2RayCastCallback {
        float best = 1.0f;
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float f) override {
            best = f;
            return f;
        }
    };
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    float CircleCast(const Probe& p) {
        const glm::vec2 d = glm::normalize(p.dir);
        const float len = p.distance;
        const glm::vec2 e = p.origin + d * len;
        b2AABB box;
        box.lowerBound.Set(std::min(p.origin.x, e.x) - p.radius, std::min(p.origin.y, e.y) - p.radius);
        box.upperBound.Set(std::max(p.origin.x, e.x) + p.radius, std::max(p.origin.y, e.y) + p.radius);
        Collect c;
        world.QueryAABB(&c, box);
        b2CircleShape circle;
        circle.m_radius = p.radius;
        b2ShapeCastInput in;
        in.proxyB.Set(&circle, 0);
        in.transformB.Set(b2Vec2(p.origin.x, p.origin.y), 0.0f);
        in.translationB.Set(d.x * len, d.y * len);
        float best = 1.0f;
        for (b2Fixture* f : c.found)
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                if (!b2TestOverlap(f->GetAABB(child), box)) continue;
                in.proxyA.Set(f->GetShape(), child);
                in.transformA = f->GetBody()->GetTransform();
                b2ShapeCastOutput out;
                if (b2ShapeCast(&out, &in)) best = std::min(best, out.lambda);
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
void RunSteps(benchmark::State& state) {
    platform::Log::SetVerbose(false);
    Scene scene;
    for (auto _ : state) scene.StepOnce();
}

void BM_PhysicsStep_Layer(benchmark::State& state) { RunSteps<LayerScene>(state); }
void BM_PhysicsStep_BareBox2D(benchmark::State& state) { RunSteps<BareScene>(state); }

BENCHMARK(BM_PhysicsStep_BareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Layer)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
