#pragma once
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

class AudioDeviceFactory {
public:
    // Headless runs get the silent device; others the mixer, which falls
    // back to silence by itself when no device opens.
    static std::unique_ptr<AudioDevice> Create(bool headless);
};

} // namespace platform
