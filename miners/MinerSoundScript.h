#pragma once
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "miners/MinerState.h"
#include "objects/sound/MaterialType.h"

class MinerScript;
class MinerSoundPlayer;

// The miner's sound component: hands each sound to its player together with
// the miner's state, and answers the animation events that are sounds
// ("StepLeft", "Pick", ...). The clips come from the current sound manager.
class MinerSoundScript : public engine::Component {
public:
    MinerSoundScript();
    ~MinerSoundScript() override;

    MinerScript* miner = nullptr;

    MinerSoundPlayer& player() { return *player_; }
    const MinerSoundPlayer& player() const { return *player_; }
    MaterialType materialType() const;

    void SetMaterial(std::string_view tag);
    void StepLeft();
    void StepRight();
    void ClimbLeft();
    void ClimbRight();
    void Jump();
    void Win();
    void GiveUp();
    void Push();
    void Hurt();
    void Drown();
    void BounceSound(MaterialType material, float strength);
    void SlideSound(MaterialType material, float strength);
    void SlideStop();
    void StopSlide();
    void Pick();
    void Drill();
    void PlayFireSound();

protected:
    void Awake() override;

private:
    // Idle when the component has no miner yet.
    MinerState State() const;

    std::unique_ptr<MinerSoundPlayer> player_;
};
