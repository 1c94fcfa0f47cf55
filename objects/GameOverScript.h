#pragma once
#include "objects/ObstacleScript.h"

// The lose zone: a miner whose foot stays in it for 75 physics steps loses
// the attempt.
class GameOverScript : public ObstacleScript {
public:
    static constexpr int kStepsToLose = 75;

    int counter = 0;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
