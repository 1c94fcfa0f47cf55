#pragma once
#include <vector>

#include "engine/Object.h"
#include "objects/BreakableRockScript.h"

class CoinScript;

// A stone that breaks and frees the coins it holds.
class BreakableStoneScript : public BreakableRockScript {
public:
    // The coins inside, in the order the build numbers them.
    std::vector<engine::Ref<CoinScript>> coins;

    // Breaks inside the blast's hole; further away it is thrown whole.
    void BombDidExplode(BombScript& bomb) override;
    // The coins come free before the stone goes.
    void BreakNow(glm::vec3 position, glm::vec3 euler) override;
};
