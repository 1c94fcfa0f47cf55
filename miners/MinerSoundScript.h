#pragma once
#include <string_view>

#include "engine/Component.h"
#include "objects/sound/MaterialType.h"

class MinerScript;

// The miner's sound component. The audio itself comes later; for now it
// keeps what it would play so that play and tests can see it. It also
// answers the animation events that are sounds ("StepLeft", "Pick", ...).
class MinerSoundScript : public engine::Component {
public:
    MinerScript* miner = nullptr;
    MaterialType materialType = MaterialType::other;
    bool fading = false;

    // What was asked of it, newest last.
    MaterialType lastBounceMaterial = MaterialType::other;
    float lastBounceStrength = 0.0f;
    int bounceCount = 0;
    float slideVolume = 0.0f;
    MaterialType slideMaterial = MaterialType::other;
    int jumpCount = 0;
    int pushCount = 0;
    int hurtCount = 0;
    int drownCount = 0;
    int pickCount = 0;
    int drillCount = 0;
    int stepCount = 0;
    int fireCount = 0;

    void SetMaterial(std::string_view tag);
    void StepLeft() { Step(); }
    void StepRight() { Step(); }
    void ClimbLeft();
    void ClimbRight();
    void Jump();
    void Win();
    void GiveUp() {}
    void Push();
    void Hurt();
    void Drown();
    void BounceSound(MaterialType material, float strength);
    void SlideSound(MaterialType material, float strength);
    void SlideStop();
    void StopSlide() { slideVolume = 0.0f; }
    void Pick();
    void Drill();
    void PlayFireSound();

protected:
    void Awake() override;

private:
    void Step();
};
