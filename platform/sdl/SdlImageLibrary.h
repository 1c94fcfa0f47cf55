#pragma once
#include <SDL_image.h>

#include <string>

namespace platform {

class SharedLibrary;

// The SDL2_image functions for reading and writing image files, loaded with
// the library (and its codecs) when the first file is read or written.
struct SdlImageLibrary {
    static constexpr const char* kSoname = "libSDL2_image-2.0.so.0";

    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;

    static void Bind(SharedLibrary& library, SdlImageLibrary& api);
    // Null (and `error`, when given, says why) when SDL2_image cannot be loaded.
    static const SdlImageLibrary* Get(std::string* error = nullptr);
};

} // namespace platform
