#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "objects/ObstacleScript.h"

// A rock that a blast or a miner's tool breaks.
class BreakableRockScript : public ObstacleScript {
public:
    // A miner's pickaxe or jackhammer hit it from `pos` with `force`.
    void BreakRock(glm::vec2 pos, glm::vec2 force);
    // Breaks inside the blast's hole, from the bomb; unmoved further away.
    void BombDidExplode(BombScript& bomb) override;
    // Bursts into debris pushed along `euler` (x and y) and leaves play.
    virtual void BreakNow(glm::vec3 position, glm::vec3 euler);

protected:
    void Awake() override;
};
