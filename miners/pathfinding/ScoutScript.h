#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

class MinerScript;
class PathFinder;

// An invisible probe of a path search: walks along the ground, drops down
// ledges, climbs ladders by handing on to new scouts, and reports the exit.
// It moves only in even physics steps (counted by the physics clock, not by
// rendered frames), so every machine finds the same paths.
class ScoutScript : public engine::Component {
public:
    engine::Ref<MinerScript> miner;
    glm::vec3 dir{1.0f, 0.0f, 0.0f};
    glm::vec2 srcPos{0.0f};
    engine::LayerMask collisionMask;
    engine::LayerMask ladderMask;
    engine::LayerMask obstacleMask;
    float radius = 1.25f;
    int depth = 0;
    bool done = false;
    engine::Ref<engine::GameObject> sourceLadder;
    engine::Ref<ScoutScript> parentScout;
    int steps = 0;
    float totalDistance = 0.0f;

    void Setup(MinerScript& owner, glm::vec3 pos, glm::vec2 direction, ScoutScript* parent, int generation,
               engine::GameObject* ladder, float distance);
    bool IsFreePassage(glm::vec2 pos, glm::vec2 direction, float distance);
    void ScoutEnded();
    // One move of the scout; FixedUpdate calls it in even physics steps.
    void Step();

    static bool MovesInStep(std::int64_t physicsStep) { return physicsStep % 2 == 0; }

protected:
    void FixedUpdate() override;

private:
    PathFinder* Search() const;
    glm::vec2 Pos() const;
    void MoveTo(glm::vec2 p);
    void VerticalStep(PathFinder& search);
    void HorizontalStep(PathFinder& search);
    // True when a hit ended the scout.
    bool Examine(PathFinder& search, const engine::RaycastHit2D& hit);
    void FindGround();
};
