#pragma once
#include "objects/ObstacleScript.h"

// A long handle with a heavy head at its +x end, as long as its record says.
// The head is most of the body's area, so most of its mass: it lands head first.
class SledgehammerScript : public ObstacleScript {
public:
    static constexpr float handleThickness = 0.5f;
    static constexpr float headLength = 1.5f; // along the handle
    static constexpr float headWidth = 2.4f;  // across the handle

    void Setup(Obstacle* record, int obstacleIndex) override;

private:
    void Shape();
};
