/*
 * Looks up SDL2_image's load and save functions at run time; Get passes the filled table out
 * through LoadedApi.
 */
#include "platform/sdl/SdlImageLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

void SdlImageLibrary::Bind(SharedLibrary& library, SdlImageLibrary& api) {
    library.Resolve("IMG_Load", api.Load);
    library.Resolve("IMG_SavePNG", api.SavePNG);
}

const SdlImageLibrary* SdlImageLibrary::Get(std::string* error) { return LoadedApi<SdlImageLibrary>(error); }

} // namespace platform
