#include "platform/audio/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The run-time name of SDL_mixer 2 (the package's shared library).
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

template <class Fn>
bool Resolve(void* library, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    if (!out) error = std::string(kSoname) + " has no " + name;
    return out != nullptr;
}

struct Loaded {
    MixerLibrary api;
    std::string error;
    bool ok = false;

    Loaded() {
        void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            error = why ? why : (std::string(kSoname) + " did not load");
            return;
        }
        ok = Resolve(library, "Mix_OpenAudio", api.OpenAudio, error) &&
             Resolve(library, "Mix_QuerySpec", api.QuerySpec, error) &&
             Resolve(library, "Mix_AllocateChannels", api.AllocateChannels, error) &&
             Resolve(library, "Mix_QuickLoad_RAW", api.QuickLoadRaw, error) &&
             Resolve(library, "Mix_FreeChunk", api.FreeChunk, error) &&
             Resolve(library, "Mix_PlayChannel", api.PlayChannel, error) &&
             Resolve(library, "Mix_Volume", api.Volume, error) &&
             Resolve(library, "Mix_HaltChannel", api.HaltChannel, error) &&
             Resolve(library, "Mix_FadeOutChannel", api.FadeOutChannel, error) &&
             Resolve(library, "Mix_Playing", api.Playing, error) &&
             Resolve(library, "Mix_CloseAudio", api.CloseAudio, error);
        // Kept loaded for the rest of the process: devices may outlive each other.
    }
};

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static const Loaded loaded;
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

} // namespace platform
