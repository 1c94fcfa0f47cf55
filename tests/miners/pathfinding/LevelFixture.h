#pragma once
#include <string>

#include "core/Obstacle.h"
#include "engine/physics/BoxCollider2D.h"
#include "miners/pathfinding/PathFinder.h"
#include "miners/pathfinding/ScoutScript.h"
#include "miners/pathfinding/ScoutTemplate.h"
#include "miners/rules/LadderChance.h"
#include "objects/BreakableRockScript.h"
#include "objects/ExitScript.h"
#include "objects/LadderScript.h"
#include "tests/miners/MinerCaveFixture.h"

namespace minertest {

// A host that can be told the level id and whether a solution is recorded.
class LevelHost : public RecordingHost {
public:
    int level = 1;
    bool recording = false;
    std::vector<double> exitTimes;
    void MinerDidExit(MinerScript& miner) override {
        RecordingHost::MinerDidExit(miner);
        exitTimes.push_back(engine::Time::time());
    }
    bool isRecordingSolution() const override { return recording; }
    int levelId() const override { return level; }
};

// Hands a miner whose body walks in to its exit, as the level's exit does.
class ExitDoor : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (other.tag() != "body") return;
        if (auto* miner = other.gameObject().GetComponentInParent<MinerScript>()) miner->CheckIfMinerWillExit();
    }
};

// A cave with what paths are made of: ladders, an exit, rocks.
class MinerLevel : public MinerCave {
public:
    LevelHost levelHost;
    Obstacle ladderRecords[4];
    int usedLadders = 0;

    MinerLevel() {
        MinerHost::current = &levelHost;
        LadderChance::source = [] { return 0.0f; };
    }
    ~MinerLevel() override { LadderChance::source = nullptr; }

    // An upright ladder standing on floorY and reaching up to topY; way 0
    // both, 1 up only, 2 down only. Its foot marker sits a little above the
    // floor, where a miner stepping off the last rung is placed.
    static constexpr float kFootAboveFloor = 1.5f;
    engine::GameObject* Ladder(float x, float bottomY, float topY, int way = 0) {
        engine::GameObject* o = scene.CreateObject("Ladder");
        o->layer = PhysicsLayer::Ladder;
        o->tag = "ladder";
        o->transform().setLocalPosition({x, 0.5f * (bottomY + topY), 0.0f});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize({2.0f, topY - bottomY});
        box->setIsTrigger(true);
        auto* script = o->AddComponent<LadderScript>();
        Obstacle& rec = ladderRecords[usedLadders++];
        rec.type = ObstacleType::Ladder;
        rec.enumIndex = way;
        script->obstacle = &rec;
        scene.CreateObject("bottom", o)->transform().setPosition({x, bottomY + kFootAboveFloor, 0.0f});
        scene.CreateObject("top", o)->transform().setPosition({x, topY, 0.0f});
        return o;
    }

    ExitScript* Exit(float x, float y) {
        engine::GameObject* o = scene.CreateObject("Exit");
        o->layer = PhysicsLayer::Exit;
        o->transform().setLocalPosition({x, y + 2.0f, 0.0f});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize({4.0f, 4.0f});
        box->setIsTrigger(true);
        auto* exit = o->AddComponent<ExitScript>();
        o->AddComponent<ExitDoor>();
        exit->exitItem.pos = {x, y};
        return exit;
    }

    BreakableRockScript* Rock(float x, float y) {
        engine::GameObject* o = scene.CreateObject("BreakableRock");
        o->layer = PhysicsLayer::Rock;
        o->tag = "rock";
        o->transform().setLocalPosition({x, y, 0.0f});
        o->AddComponent<engine::BoxCollider2D>()->setSize({5.0f, 5.0f});
        return o->AddComponent<BreakableRockScript>();
    }

    static PathFinder& Paths(MinerScript& m) { return *PathFinder::Of(m); }
    static const std::vector<glm::vec2>& PathOf(MinerScript& m) { return *Paths(m).FoundPath(); }
};

} // namespace minertest
