#pragma once
#include <vector>

#include "objects/sound/SoundFrame.h"

class MinerSoundScript;

// A miner's sound frames: the bounce of its last audible landing and the
// slide of the loudest material it slides on this step.
class SoundFrameController {
public:
    SoundFrameController();

    const SoundFrame& SlideSoundFrame() const { return slideSoundFrame; }
    const SoundFrame& BounceSoundFrame() const { return bounceSoundFrame; }
    SoundFrame& SlideSoundFrame() { return slideSoundFrame; }
    SoundFrame& BounceSoundFrame() { return bounceSoundFrame; }
    void SetBounceFrame(const SoundFrame& frame) { bounceSoundFrame = frame; }

    // Out-of-range materials are ignored.
    void SetSpeed(int frameIndex, float speed);
    float SpeedOf(int frameIndex) const;
    // The loudest material wins; a tie keeps the lower material.
    void SortRollSounds();
    // Per physics step: sorts and drives the slide loop of `sounds`.
    void SaveSoundFrame(MinerSoundScript& sounds, bool playingBack, bool soundOn, bool recording);

private:
    SoundFrame slideSoundFrame;
    SoundFrame bounceSoundFrame;
    std::vector<SoundFrame> slideSoundFrames;
};
