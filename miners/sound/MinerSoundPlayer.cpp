/*
 * Turns a miner's movements, impacts and tool hits into clips on separate channels, so a step does
 * not cut off a voice. Most sounds pass through PlayFrom, which picks a clip and starts the
 * channel; the slide instead keeps one loop whose volume follows the contact. SlideSound and
 * SlideStop share the fading flag and the named fade routine: one cancels the fade, the other
 * starts it, and FadeRoll clears the flag when it reaches silence.
 */
#include "miners/sound/MinerSoundPlayer.h"

#include <algorithm>
#include <utility>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/ClipChooser.h"
#include "core/theme/HapticManager.h"
#include "engine/Component.h"
#include "engine/Time.h"

MinerSoundPlayer::MinerSoundPlayer(engine::Component& host, MinerClips clipSet, HapticManager* haptics) :
    clips(std::move(clipSet)), host_(host), haptics_(haptics) {
    slideAudioSource.loop = true;
    slideAudioSource.volume = 0.0f;
    // Read from the member, because clipSet has already been moved from.
    fireSource.clip = clips.fireLoop;
    fireSource.loop = true;
}

bool MinerSoundPlayer::PlayFrom(SoundChannel& source, const MinerClips::ClipList& list) {
    // The current clip is handed to the chooser along with the list. A negative pick leaves the
    // channel untouched.
    const int pick = ClipChooser::Choose(list, source.clip);
    if (pick < 0) return false;
    source.clip = list[static_cast<std::size_t>(pick)];
    source.Play();
    return true;
}

void MinerSoundPlayer::Step(SoundChannel& source, MinerState state) {
    if (!PlayerSwitches::soundOn) return;
    if (state != MinerState::walking && state != MinerState::pushing) return;
    if (const MinerClips::ClipList* steps = clips.StepsFor(materialType)) PlayFrom(source, *steps);
}

void MinerSoundPlayer::Climb(SoundChannel& source, MinerState state) {
    // Rungs sound like wood whatever materialType holds.
    if (PlayerSwitches::soundOn && state == MinerState::climbing) PlayFrom(source, clips.woodStepClips);
}

void MinerSoundPlayer::Jump(MinerState state) {
    Voice(clips.jumpClips, true);
    // The step is heard only if the state passed in is still walking or pushing; a caller that has
    // already switched to jumping gets the voice alone.
    StepLeft(state);
}

void MinerSoundPlayer::Voice(const MinerClips::ClipList& list, bool force) {
    if (!PlayerSwitches::soundOn) return;
    // Unforced voices give way to one already playing, while forced ones replace it.
    if (!force && voiceSource.isPlaying()) return;
    PlayFrom(voiceSource, list);
}

void MinerSoundPlayer::Win(MinerState state) {
    if (state == MinerState::exiting) Voice(clips.winClips, true);
}

void MinerSoundPlayer::BounceSound(MaterialType material, float strength) {
    if (!PlayerSwitches::soundOn) return;
    const MinerClips::ClipList* list = clips.ImpactsFor(material);
    if (!list) return;
    // A running impact of another surface finishes; one of the same surface is cut off.
    if (bounceAudioSource.isPlaying() && audioClips && audioClips != list) return;
    // Points into clips, so comparing addresses is enough to tell whether the surface changed.
    audioClips = list;
    // A strength of 25 plays at half volume, and 50 or more at full.
    bounceAudioSource.volume = std::clamp(strength * 0.02f, 0.0f, 1.0f);
    PlayFrom(bounceAudioSource, *list);
}

void MinerSoundPlayer::SlideSound(MaterialType material, float strength) {
    if (!PlayerSwitches::soundOn) return;
    // A fade still running would pull the resumed slide back down to silence.
    host_.StopCoroutine(kFadeRoutine);
    const float volume = std::clamp(strength * 0.05f, 0.0f, 1.0f);
    const std::string* loop = clips.LoopFor(material);
    // The loop restarts only when the surface changes; on the same surface just the volume
    // follows, so repeated calls do not stutter.
    if (loop && *loop != slideAudioSource.clip) {
        slideAudioSource.clip = *loop;
        slideAudioSource.volume = volume;
        slideAudioSource.Play();
    }
    slideAudioSource.SetVolume(volume);
    // Cleared by hand because the cancelled fade never reaches its own reset; left true, it would
    // make SlideStop return without fading.
    fading = false;
}

void MinerSoundPlayer::SlideStop() {
    // A fade under way carries on: stopping it here would leave the loop stuck half loud.
    if (fading) return;
    host_.StopCoroutine(kFadeRoutine);
    fading = true;
    host_.StartCoroutine(FadeRoll(), kFadeRoutine);
}

engine::Routine MinerSoundPlayer::FadeRoll() {
    // Taken once, so each frame eases from the same starting volume and not from one already
    // lowered.
    const float start = slideAudioSource.volume;
    float elapsed = 0.0f;
    while (elapsed < kSlideFadeSeconds) {
        slideAudioSource.SetVolume(GJLerp::EaseInCubic(start, 0.0f, elapsed, kSlideFadeSeconds));
        co_await engine::NextFrame{};
        // The fade keeps its pace through fast forward and slow motion.
        elapsed = std::min(kSlideFadeSeconds, elapsed + engine::Time::fixedDeltaTime());
    }
    slideAudioSource.SetVolume(0.0f);
    fading = false;
}

void MinerSoundPlayer::Tool(const MinerClips::ClipList& list) {
    if (PlayerSwitches::soundOn) {
        toolsAudioSource.pitch = 1.0f;
        PlayFrom(toolsAudioSource, list);
    }
    // The hit is felt even with sound off.
    if (!PlayerSwitches::vibrateOn) return;
    if (haptics_)
        haptics_->VibrateDevice(ImpactFeedbackStyle::Medium);
    else
        HapticManager::Feedback(ImpactFeedbackStyle::Medium);
}

void MinerSoundPlayer::PlayFireSound() {
    if (PlayerSwitches::soundOn) fireSource.Play();
}
