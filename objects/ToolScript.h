#pragma once
#include <string>

#include "objects/ObstacleScript.h"
#include "objects/ToolType.h"

namespace engine {
class ParticleSystem;
}

// A pickaxe or jackhammer lying in the cave; miners take it along.
class ToolScript : public ObstacleScript {
public:
    engine::ParticleSystem* pSystem = nullptr;
    engine::GameObject* model = nullptr;
    AudioSource* audioSource = nullptr;
    ToolType type = ToolType::none;
    // The text of the last reward label shown.
    std::string rewardText;

    bool collected() const { return !model || !model->activeSelf(); }
    void Pickup();
};
