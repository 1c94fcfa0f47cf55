/*
 * Picks the audio device from one flag; the caller owns the result and uses it through the
 * AudioDevice interface.
 */
#include "platform/audio/AudioDeviceFactory.h"

#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"

namespace platform {

std::unique_ptr<AudioDevice> AudioDeviceFactory::Create(bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>();
    return std::make_unique<SdlAudioDevice>();
}

} // namespace platform
