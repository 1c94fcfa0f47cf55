#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/audio/ClipLibrary.h"
#include "core/audio/IAudioOutput.h"
#include "platform/audio/AudioDevice.h"

// Plays the library's clips by name on an audio device. Until the game
// installs one, the current manager is a silent one.
class SoundManager : public IAudioOutput {
public:
    explicit SoundManager(std::unique_ptr<platform::AudioDevice> device);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static SoundManager& Current();
    // Also routes the props' audio sources through it; null restores the silent one.
    static void Install(SoundManager* manager);

    const ClipLibrary& library() const { return library_; }
    platform::AudioDevice& device() { return *device_; }

    // kNoVoice for an unknown clip or a silent device. An unknown clip is
    // logged the first time it is asked for, so a misnamed sound is found.
    platform::VoiceId PlayClip(const std::string& clip, const platform::PlayRequest& request);
    void StopVoice(platform::VoiceId voice) { device_->Stop(voice); }
    void SetVolume(platform::VoiceId voice, float volume) override { device_->SetVolume(voice, volume); }
    void FadeOut(platform::VoiceId voice, int milliseconds) { device_->FadeOut(voice, milliseconds); }
    bool IsPlaying(platform::VoiceId voice) const { return device_->IsPlaying(voice); }

    // The props' output: a play's handle is its voice.
    int Play(const std::string& clip, float volume, bool loop, float pitch) override;
    void Stop(int play) override { device_->Stop(play); }

private:
    std::unique_ptr<platform::AudioDevice> device_;
    ClipLibrary library_;
    std::map<std::string, platform::ClipId, std::less<>> ids_;
    std::set<std::string, std::less<>> unknown_;
};
