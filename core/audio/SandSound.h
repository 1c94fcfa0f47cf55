#pragma once
#include "core/audio/SoundChannel.h"
#include "core/terrain/ISandSound.h"

// The digging loop under the finger. Whether it plays is its own state, as
// for the silent stand-in, so a real device never changes what the cut
// routine decides.
class SandSound : public ISandSound {
public:
    static constexpr const char* kClip = "dig_crumble";

    SandSound();
    bool isPlaying() const override { return playing_; }
    void Play() override;
    void Stop() override;
    void SetVolume(float volume) override;
    void SetPosition(const glm::vec3& position) override { position_ = position; }
    const glm::vec3& position() const { return position_; }

private:
    SoundChannel channel_;
    bool playing_ = false;
    glm::vec3 position_{0.0f};
};
