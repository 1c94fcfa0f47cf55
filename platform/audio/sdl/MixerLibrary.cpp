/*
 * Fills the table of mixer functions by resolving each exported name into the matching pointer.
 * The string and the member on a line must belong to the same function, because calls go through
 * the member's type. Get hands the table out through LoadedApi.
 */
#include "platform/audio/sdl/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

void MixerLibrary::Bind(SharedLibrary& library, MixerLibrary& api) {
    library.Resolve("Mix_OpenAudio", api.OpenAudio);
    library.Resolve("Mix_QuerySpec", api.QuerySpec);
    library.Resolve("Mix_AllocateChannels", api.AllocateChannels);
    library.Resolve("Mix_QuickLoad_RAW", api.QuickLoadRaw);
    library.Resolve("Mix_FreeChunk", api.FreeChunk);
    library.Resolve("Mix_PlayChannel", api.PlayChannel);
    library.Resolve("Mix_Volume", api.Volume);
    library.Resolve("Mix_HaltChannel", api.HaltChannel);
    library.Resolve("Mix_FadeOutChannel", api.FadeOutChannel);
    library.Resolve("Mix_Playing", api.Playing);
    library.Resolve("Mix_CloseAudio", api.CloseAudio);
}

const MixerLibrary* MixerLibrary::Get(std::string* error) { return LoadedApi<MixerLibrary>(error); }

} // namespace platform
