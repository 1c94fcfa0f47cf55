#pragma once
#include <vector>

#include "engine/Object.h"
#include "objects/BreakableRockScript.h"

class CoinScript;

// A stone that breaks on a hard landing or in a blast and frees the coins it holds.
class BreakableStoneScript : public BreakableRockScript {
public:
    // The coins inside, in the order the build numbers them.
    std::vector<engine::Ref<CoinScript>> coins;

    // Whether a hit at `relativeVelocity` against a surface of `normal` breaks a stone.
    static bool Breaks(glm::vec2 relativeVelocity, glm::vec2 normal);

    // Breaks inside the blast's hole; further away it is thrown whole.
    void BombDidExplode(BombScript& bomb) override;
    // The coins come free before the stone goes.
    void BreakNow(glm::vec3 position, glm::vec3 euler) override;
    // A hard landing breaks it; any landing sounds.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // The build places and scales a stone; it only takes the rock's look.
    void Start() override;
};
