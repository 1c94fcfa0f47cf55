#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

class MinerScript;

// The dead miner's head: where it knocks against things it leaves blood,
// once it has moved on from the last spot.
class HeadCollider : public engine::Component {
public:
    MinerScript* miner = nullptr;
    glm::vec2 lastPos{0.0f};

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void Splatter(const engine::Collision2D& collision, float spacing);
};
