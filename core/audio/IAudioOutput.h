#pragma once
#include <string>

// Where prop sounds end up. The game plays them through the platform's
// mixer; headless runs and tests keep the silent output. Each play gets a
// handle of its own, so two props sliding on one loop stay apart.
class IAudioOutput {
public:
    static constexpr int kNoPlay = -1;

    virtual ~IAudioOutput() = default;
    // kNoPlay when nothing sounds.
    virtual int Play(const std::string& clip, float volume, bool loop, float pitch) = 0;
    virtual void Stop(int play) = 0;
    virtual void SetVolume(int play, float volume) = 0;
};

class SilentAudioOutput : public IAudioOutput {
public:
    int plays = 0;
    int Play(const std::string&, float, bool, float) override {
        ++plays;
        return kNoPlay;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};
