#pragma once
#include <SDL_mixer.h>

#include <string>

namespace platform {

// The SDL_mixer functions the sound device uses, loaded from the shared
// library the first time a device opens: runs without sound (headless, the
// level checks) never load it, nor the codec and synthesiser libraries it
// brings, whose symbol binding alone used to cost every start.
struct MixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (*AllocateChannels)(int channels) = nullptr;
    Mix_Chunk* (*QuickLoadRaw)(Uint8* memory, Uint32 length) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*FadeOutChannel)(int channel, int milliseconds) = nullptr;
    int (*Playing)(int channel) = nullptr;
    void (*CloseAudio)() = nullptr;

    // Loaded once per process; null (and `error` says why) when the library
    // or one of its functions is missing.
    static const MixerLibrary* Get(std::string& error);
};

} // namespace platform
