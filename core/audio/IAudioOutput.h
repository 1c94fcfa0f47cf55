#pragma once
#include <string>

// Where prop sounds end up. The game plays them through the platform's
// mixer; headless runs and tests keep the silent output.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void Play(const std::string& clip, float volume, bool loop, float pitch) = 0;
    virtual void Stop(const std::string& clip) = 0;
};

class SilentAudioOutput : public IAudioOutput {
public:
    int plays = 0;
    void Play(const std::string&, float, bool, float) override { ++plays; }
    void Stop(const std::string&) override {}
};
