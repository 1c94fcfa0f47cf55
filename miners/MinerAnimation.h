#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}
class MinerScript;

// The miner's animation controller: each physics step it picks the clip its
// animator plays from the miner's state and animation parameters (the walk
// and climb cycles run at the rate of "Speed" and "ClimbDir"; the triggers
// start their one-shot clips) and advances it, so that the clips' events
// reach the miner's components by name: footsteps, climbing steps, the win
// and give-up voices, tool hits, "StartDead" and "RemoveMonsterColliders".
class MinerAnimation : public engine::Component {
public:
    // The clips of the miner and monster templates.
    static void AddClips(engine::Animator& animator);

    MinerScript* miner = nullptr;
    engine::Animator* animator = nullptr;

protected:
    void FixedUpdate() override;

private:
    // The looping clip of the miner's state and the rate it runs at.
    const char* StateClip(float& rate) const;
};
