#pragma once
#include <SDL_mixer.h>

#include <string>

namespace platform {

class SharedLibrary;

// The SDL_mixer functions the sound device uses, loaded from the shared
// library the first time a device opens: runs without sound (headless, the
// level checks) never load it, nor the codec and synthesiser libraries it
// brings.
struct MixerLibrary {
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;

    static void Bind(SharedLibrary& library, MixerLibrary& api);
    // Null (and `error`, when given, says why) when the library or one of
    // its functions is missing.
    static const MixerLibrary* Get(std::string* error = nullptr);
};

} // namespace platform
