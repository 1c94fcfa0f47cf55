#pragma once
#include <glm/vec2.hpp>

// A miner or monster of a level definition. The miner's feet stand 2.9 units
// below `pos`; `monsterType` 0 is a miner, anything else a monster.
struct MinerItem {
    glm::vec2 pos{0.0f, 0.0f};
    float startDir = 1.0f;
    int monsterType = 0;
};
