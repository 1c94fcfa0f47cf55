/*
 * Builds a small physics world for tests of the miners: an engine, a host that records reports,
 * and helpers that put ground, boxes and miners into the scene. A test lays the ground, spawns
 * miners, steps time with Frames or Until and then reads the miners' state directly. The host is
 * published through the static MinerHost::current, which CaveWorld sets and clears, so two caves
 * must not be alive at the same time.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameGlobals.h"
#include "core/Obstacle.h"
#include "core/PhysicsLayer.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainLoopCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/MinerTemplates.h"
#include "objects/ObstacleScript.h"
#include "platform/Preferences.h"

namespace minertest {

// Counts what the miners report.
class RecordingHost : public MinerHost {
public:
    std::vector<MinerScript*> deaths;
    std::vector<MinerScript*> exits;
    void MinerDidDie(MinerScript& miner) override { deaths.push_back(&miner); }
    void MinerDidExit(MinerScript& miner) override { exits.push_back(&miner); }
    float minerSpeedSetting() const override { return minerSpeed; }
    float minerSpeed = 0.0f;
    // A miner reported twice is in the list twice, so this returns 2 and a test for exactly one
    // death fails.
    int DeathsOf(const MinerScript* m) const {
        int n = 0;
        for (auto* d : deaths) n += d == m ? 1 : 0;
        return n;
    }
};

// A box as the wooden box script makes it: while pushed it hardly turns, so
// it slides off an edge instead of tipping back onto the miner.
class PushedBox : public ObstacleScript {
public:
    void StartPush() override {
        if (!rigidBody) return;
        // Read before the drag is raised, so that StopPush can put the old value back.
        restingDrag = rigidBody->angularDrag();
        rigidBody->setAngularDrag(300.0f);
    }
    void StopPush() override {
        if (rigidBody) rigidBody->setAngularDrag(restingDrag);
    }

private:
    float restingDrag = 0.05f;
};

// A small cave built straight from colliders on the sand layer.
class CaveWorld {
public:
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    RecordingHost host;
    // Box scripts keep pointers into this vector, so it has its full size from the start and must
    // not grow; a ninth box makes at() throw.
    std::vector<Obstacle> records = std::vector<Obstacle>(8);
    int usedRecords = 0;

    CaveWorld() {
        PhysicsLayer::Install(scene.physics().layers());
        scene.physics().setGravity({0.0f, -GameGlobals::gravity});
        MinerTemplates::Register(engine.prefabs());
        MinerHost::current = &host;
    }
    // Members go in reverse order, the host before the engine, so the pointer is cleared before
    // its target is gone.
    ~CaveWorld() { MinerHost::current = nullptr; }
    CaveWorld(const CaveWorld&) = delete;
    CaveWorld& operator=(const CaveWorld&) = delete;

    // One physics step per frame.
    void Frames(int n) {
        // With a step of 0.02 s, 50 frames make one second.
        for (int i = 0; i < n; ++i) engine.Frame(0.02f);
    }
    double Now() const { return engine::Time::time(); }

    engine::GameObject* Block(float x0, float y0, float x1, float y1, const std::string& tag = "soil",
                              const std::string& name = "SandPoly") {
        engine::GameObject* o = scene.CreateObject(name);
        // Lava blocks are on this layer too; the tag is what sets them apart.
        o->layer = PhysicsLayer::Soil;
        o->tag = tag;
        o->AddComponent<engine::ChainLoopCollider2D>()->SetOutline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return o;
    }
    // Flat floor with its top at y = 0 from x0 to x1.
    engine::GameObject* Floor(float x0 = -40.0f, float x1 = 40.0f) { return Block(x0, -5.0f, x1, 0.0f); }

    MinerScript* Spawn(float x, float feetY, float dir = 1.0f, bool monster = false, int index = 0) {
        engine::GameObject* o = engine.prefabs().Instantiate(monster ? "Monster" : "Miner", {x, feetY, 0.0f});
        auto* m = o->GetComponent<MinerScript>();
        MinerItem item;
        // The object is created at the feet, while the item's position lies 2.9 above them.
        item.pos = {x, feetY + 2.9f};
        item.startDir = dir;
        item.monsterType = monster ? 1 : 0;
        m->Setup(item, index);
        return m;
    }

    ObstacleScript* Box(float x, float y, float size, bool pushable, ObstacleType type = ObstacleType::WoodBox,
                        float mass = 1.0f) {
        engine::GameObject* o = scene.CreateObject(type == ObstacleType::WoodBox ? "WoodBox" : "Obstacle");
        o->layer = PhysicsLayer::Obstacle;
        o->tag = "wood";
        // This is the centre: a box of size 1.5 rests on the floor at y = 0.75.
        o->transform().setLocalPosition({x, y, 0.0f});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->setMass(mass);
        o->AddComponent<engine::BoxCollider2D>()->setSize({size, size});
        auto* script = o->AddComponent<PushedBox>();
        script->rigidBody = rb;
        script->pushable = pushable;
        Obstacle& rec = records.at(static_cast<std::size_t>(usedRecords++));
        rec.type = type;
        script->obstacle = &rec;
        return script;
    }

    // Steps until the predicate holds; returns the frames taken or -1.
    template <class Pred>
    int Until(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // Tested before the step, so a condition that already holds gives 0; callers must
            // compare with >= 0 and not use the result as a flag.
            if (pred()) return i;
            Frames(1);
        }
        // One last look after the final step: the predicate can run maxFrames + 1 times, which
        // matters when it also records values.
        return pred() ? maxFrames : -1;
    }
};

class MinerCave : public ::testing::Test, public CaveWorld {};

} // namespace minertest
