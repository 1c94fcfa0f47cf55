#pragma once
#include "objects/TrapDoorScript.h"

// A cross or cog turning on its hub: pushed at both ends by blasts, and kept
// on its hub so it only turns.
class CrossScript : public TrapDoorScript {
public:
    void BombDidExplode(BombScript& bomb) override;

protected:
    void Update() override;
};
