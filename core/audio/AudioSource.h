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
    float volume = 1.0f;
    // Playback speed; the mixer plays clips at their own pitch.
    float pitch = 1.0f;
    bool loop = false;

    bool isPlaying() const { return playing_; }
    void Play();
    void Stop();

private:
    bool playing_ = false;
};
