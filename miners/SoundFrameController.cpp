/*
 * Keeps one slide speed for each material and boils them down to a single slide sound. Speeds are
 * set by material index as contacts come in; SaveSoundFrame then picks the loudest and drives or
 * ends the loop in the sound script.
 */
#include "miners/SoundFrameController.h"

#include "miners/MinerSoundScript.h"

SoundFrameController::SoundFrameController() {
    for (int i = 0; i < kMaterialTypeCount; ++i) slideSoundFrames.push_back(SoundFrame(i, 0));
}

void SoundFrameController::SetSpeed(int frameIndex, float speed) {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(slideSoundFrames.size())) return;
    slideSoundFrames[static_cast<std::size_t>(frameIndex)].speed = speed;
}

float SoundFrameController::SpeedOf(int frameIndex) const {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(slideSoundFrames.size())) return 0.0f;
    return slideSoundFrames[static_cast<std::size_t>(frameIndex)].speed;
}

void SoundFrameController::SortRollSounds() {
    slideSoundFrame.speed = 0.0f;
    for (const SoundFrame& entry : slideSoundFrames)
        if (entry.speed > slideSoundFrame.speed) slideSoundFrame = SoundFrame(entry.materialType, entry.speed);
}

void SoundFrameController::SaveSoundFrame(MinerSoundScript& sounds, bool playingBack, bool soundOn, bool recording) {
    if (playingBack) return;
    if (!soundOn && !recording) return;
    // Read before sorting overwrites it, so SlideStop is called on the step where the speed drops
    // to zero and not on each silent step after it.
    const float before = slideSoundFrame.speed;
    SortRollSounds();
    if (slideSoundFrame.speed > 0.0f)
        sounds.SlideSound(slideSoundFrame.materialType, slideSoundFrame.speed);
    else if (before > 0.0f)
        sounds.SlideStop();
}
