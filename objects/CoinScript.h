#pragma once
#include "objects/ObstacleScript.h"

namespace engine {
class ParticleSystem;
}

// A coin, nugget or diamond that a miner collects; inside a stone it rests
// out of the simulation until the stone breaks.
class CoinScript : public ObstacleScript {
public:
    engine::ParticleSystem* pSystem = nullptr;
    engine::GameObject* coin = nullptr;
    AudioSource* audioSource = nullptr;
    int goldIndex = -1;
    bool inStone = false;
    // The record of a coin inside a stone, which the definition does not list.
    Obstacle stoneRecord;
    int pickups = 0;

    int value() const { return obstacle ? obstacle->coinValue : 0; }
    bool collected() const { return !coin || !coin->activeSelf(); }

    // A miner touched it; a collected coin or a declined one changes nothing.
    void Pickup();
    void InStone();
    void Free();
    void HideAlreadyCollected();
};
