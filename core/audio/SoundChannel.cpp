#include "core/audio/SoundChannel.h"

#include "core/audio/SoundManager.h"

SoundChannel::~SoundChannel() {
    // Only a real device hands out voices, so the silent manager is never touched here.
    if (voice_ != platform::kNoVoice) Stop();
}

void SoundChannel::Play() {
    SoundManager& sound = SoundManager::Current();
    sound.StopVoice(voice_);
    voice_ = clip.empty() ? platform::kNoVoice : sound.PlayClip(clip, {volume, pitch, loop});
}

void SoundChannel::Stop() {
    SoundManager::Current().StopVoice(voice_);
    voice_ = platform::kNoVoice;
}

void SoundChannel::SetVolume(float value) {
    volume = value;
    SoundManager::Current().SetVolume(voice_, value);
}

bool SoundChannel::isPlaying() const { return SoundManager::Current().IsPlaying(voice_); }
