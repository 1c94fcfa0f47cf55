#pragma once
#include <string>

#include "engine/Component.h"

class IAudioOutput;

// A sound emitter on an object: one clip at a time, with volume and loop.
class AudioSource : public engine::Component {
public:
    // The output every source plays through; silent unless the game sets one.
    static IAudioOutput& output();
    static void setOutput(IAudioOutput* output);

    std::string clip;
    // The volume of the next play; SetVolume also changes the one sounding.
    float volume = 1.0f;
    // Playback speed; the mixer plays clips at their own pitch.
    float pitch = 1.0f;
    bool loop = false;

    bool isPlaying() const { return playing_; }
    // The output's handle of the newest play, kNoPlay once stopped or when nothing sounded.
    int currentPlay() const { return play_; }
    // Restarts the source with its clip: a source never layers its own plays.
    void Play();
    void Stop();
    void SetVolume(float value);

    // A prop that goes away takes its loop with it.
    void OnDestroy() override;

private:
    bool Sounding() const;

    bool playing_ = false;
    int play_ = -1;
    const IAudioOutput* playedOn_ = nullptr;
};
