#pragma once
#include "objects/ObstacleScript.h"

// A bomb prop. The fuse, chain reaction and explosion come with the bombs'
// own work; the blast numbers are what other props read now.
class BombScript : public ObstacleScript {
public:
    bool aboutToExplode = false;
    bool exploding = false;
    bool chainReacting = false;
    // The bomb's x scale / 5.
    float scale = 1.0f;
    float blastRadius = 5.5f;
    int countDown = 0;
    int countStart = 180;
    int chainCount = 15;

    // Lit when a miner stops pushing the bomb.
    void StartFuse() {
        aboutToExplode = true;
        countDown = countStart;
    }
    // A bomb does not throw itself; the chain reaction is the bombs' own rule.
    void BombDidExplode(BombScript&) override {}
};
