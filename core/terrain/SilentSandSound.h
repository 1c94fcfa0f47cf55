#pragma once
#include "core/terrain/ISandSound.h"

// Keeps the state a real source would have, without making a sound.
class SilentSandSound : public ISandSound {
public:
    bool isPlaying() const override { return playing; }
    void Play() override { playing = true; }
    void Stop() override { playing = false; }
    void SetVolume(float v) override { volume = v; }
    void SetPosition(const glm::vec3& p) override { position = p; }

    bool playing = false;
    float volume = 1.0f;
    glm::vec3 position{0.0f};
};
