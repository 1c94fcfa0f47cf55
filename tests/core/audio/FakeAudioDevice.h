/*
 * Records what the sound code asks of an audio device instead of playing it. Clip and voice ids
 * are positions in the recorded lists, and stopped voices stay in place, so a test can inspect any
 * earlier play by its id.
 */
#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioDevice.h"

// Holds every voice as playing until it is stopped, so tests see what a
// source would sound like without a sound card.
class FakeAudioDevice : public platform::AudioDevice {
public:
    struct Voice {
        platform::ClipId clip;
        platform::PlayRequest request;
        bool playing = true;
    };

    bool isSilent() const override { return false; }
    bool keepsSamples() const override { return keeps; }
    // Ids count up from 0 in the order of adding, so a clip id is also its index in sampleCounts.
    platform::ClipId AddClip(const platform::AudioClip& clip) override {
        sampleCounts.push_back(clip.samples.size());
        return clipCount++;
    }
    platform::VoiceId Play(platform::ClipId clip, const platform::PlayRequest& request) override {
        voices.push_back({clip, request});
        return static_cast<platform::VoiceId>(voices.size() - 1);
    }
    void Stop(platform::VoiceId voice) override {
        if (Valid(voice)) voices[static_cast<std::size_t>(voice)].playing = false;
    }
    void SetVolume(platform::VoiceId voice, float volume) override {
        // The stored request is changed, so a test reads the current volume here, not the one it
        // started with.
        if (Valid(voice)) voices[static_cast<std::size_t>(voice)].request.volume = volume;
    }
    // The duration is ignored and the voice ends at once, so tests need not advance time.
    void FadeOut(platform::VoiceId voice, int) override { Stop(voice); }
    bool IsPlaying(platform::VoiceId voice) const override {
        return Valid(voice) && voices[static_cast<std::size_t>(voice)].playing;
    }
    void StopAll() override {
        for (Voice& v : voices) v.playing = false;
    }
    // A one-shot running out by itself.
    void Finish(platform::VoiceId voice) { Stop(voice); }

    // Set this before handing the device to a SoundManager, which adds its clips while being
    // constructed.
    bool keeps = true;
    int clipCount = 0;
    std::vector<std::size_t> sampleCounts; // per clip added
    // A new play may move the elements, so do not hold a reference to a voice across one.
    std::vector<Voice> voices;

private:
    bool Valid(platform::VoiceId voice) const {
        return voice >= 0 && voice < static_cast<platform::VoiceId>(voices.size());
    }
};
