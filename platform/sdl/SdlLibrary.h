#pragma once
#include <SDL.h>

#include <string>

namespace platform {

class SharedLibrary;

// The SDL2 functions the game calls, loaded with the library on first use:
// headless runs never open a window and never load it.
struct SdlLibrary {
    static constexpr const char* kSoname = "libSDL2-2.0.so.0";

    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_GL_ResetAttributes) GL_ResetAttributes = nullptr;
    decltype(&::SDL_GL_SetAttribute) GL_SetAttribute = nullptr;
    decltype(&::SDL_GL_CreateContext) GL_CreateContext = nullptr;
    decltype(&::SDL_GL_DeleteContext) GL_DeleteContext = nullptr;
    decltype(&::SDL_GL_SetSwapInterval) GL_SetSwapInterval = nullptr;
    decltype(&::SDL_GL_GetDrawableSize) GL_GetDrawableSize = nullptr;
    decltype(&::SDL_GL_SwapWindow) GL_SwapWindow = nullptr;
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom = nullptr;
    decltype(&::SDL_ConvertSurfaceFormat) ConvertSurfaceFormat = nullptr;
    decltype(&::SDL_FreeSurface) FreeSurface = nullptr;
    decltype(&::SDL_GetPreferredLocales) GetPreferredLocales = nullptr;
    decltype(&::SDL_free) free = nullptr;
    decltype(&::SDL_WasInit) WasInit = nullptr;
    decltype(&::SDL_OpenURL) OpenURL = nullptr;

    static void Bind(SharedLibrary& library, SdlLibrary& api);
    // Null (and `error`, when given, says why) when SDL2 cannot be loaded.
    static const SdlLibrary* Get(std::string* error = nullptr);
};

} // namespace platform
