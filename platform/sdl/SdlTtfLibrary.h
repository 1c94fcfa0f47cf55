#pragma once
#include <SDL_ttf.h>

#include <string>

namespace platform {

class SharedLibrary;

// The SDL2_ttf functions the text rasteriser calls, loaded with the library
// when the first text is measured or drawn.
struct SdlTtfLibrary {
    static constexpr const char* kSoname = "libSDL2_ttf-2.0.so.0";

    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&::TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;

    static void Bind(SharedLibrary& library, SdlTtfLibrary& api);
    // Null (and `error`, when given, says why) when SDL2_ttf cannot be loaded.
    static const SdlTtfLibrary* Get(std::string* error = nullptr);
};

} // namespace platform
