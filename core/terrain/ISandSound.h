#pragma once
#include <glm/vec3.hpp>

// The looping digging sound's source; the audio layer provides the real one.
class ISandSound {
public:
    virtual ~ISandSound() = default;
    virtual bool isPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
};
