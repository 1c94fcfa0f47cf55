#pragma once
#include <string>

#include "core/audio/SoundChannel.h"
#include "engine/Routine.h"
#include "miners/MinerState.h"
#include "miners/sound/MinerClips.h"
#include "objects/sound/MaterialType.h"

class HapticManager;
namespace engine {
class Component;
}

// What a miner sounds like: its audio sources, its clip lists and the rules
// that choose, start and fade them. The miner's sound component owns one and
// tells it the miner's state; everything here is silent while sound is off.
class MinerSoundPlayer {
public:
    static constexpr float kSlideFadeSeconds = 0.2f;
    static constexpr const char* kFadeRoutine = "FadeRoll_CR";

    // `host` runs the slide fade; without `haptics` the scene's manager vibrates.
    MinerSoundPlayer(engine::Component& host, MinerClips clips, HapticManager* haptics = nullptr);

    MinerClips clips;
    SoundChannel leftSource, rightSource, voiceSource, bounceAudioSource, slideAudioSource, fireSource,
        toolsAudioSource;
    MaterialType materialType = MaterialType::other;
    bool fading = false;
    // The impact list used last.
    const MinerClips::ClipList* audioClips = nullptr;

    void StepLeft(MinerState state) { Step(leftSource, state); }
    void StepRight(MinerState state) { Step(rightSource, state); }
    void Step(SoundChannel& source, MinerState state);
    void ClimbLeft(MinerState state) { Climb(leftSource, state); }
    void ClimbRight(MinerState state) { Climb(rightSource, state); }
    void Jump(MinerState state);
    void Voice(const MinerClips::ClipList& list, bool force);
    void Win(MinerState state);
    void GiveUp() { Voice(clips.giveUpClips, true); }
    void Push() { Voice(clips.pushClips, false); }
    void Hurt() { Voice(clips.hurtClips, true); }
    void Drown() { Voice(clips.drownClips, false); }
    void BounceSound(MaterialType material, float strength);
    void SlideSound(MaterialType material, float strength);
    void SlideStop();
    void StopSlide() { slideAudioSource.SetVolume(0.0f); }
    void Pick() { Tool(clips.pickClips); }
    void Drill() { Tool(clips.drillClips); }
    void PlayFireSound();

private:
    void Climb(SoundChannel& source, MinerState state);
    void Tool(const MinerClips::ClipList& list);
    // Puts a clip of the list into the source and plays it; false for an empty list.
    static bool PlayFrom(SoundChannel& source, const MinerClips::ClipList& list);
    engine::Routine FadeRoll();

    engine::Component& host_;
    HapticManager* haptics_;
};
