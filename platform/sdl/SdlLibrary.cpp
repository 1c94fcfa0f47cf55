/*
 * Fills a table of SDL2 function pointers from a shared library, so callers reach SDL through the
 * table instead of linking to it. Bind pairs each exported symbol name with the member that
 * receives its address, and Get obtains the table through LoadedApi.
 */
#include "platform/sdl/SdlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

// Member types follow SDL's own declarations, but the names are plain text: swapping two entries
// of equal signature, such as SDL_DestroyWindow and SDL_GL_SwapWindow, still compiles. A member
// added to the struct needs a line here too, or its pointer stays null.
void SdlLibrary::Bind(SharedLibrary& library, SdlLibrary& api) {
    library.Resolve("SDL_InitSubSystem", api.InitSubSystem);
    library.Resolve("SDL_QuitSubSystem", api.QuitSubSystem);
    library.Resolve("SDL_GetError", api.GetError);
    library.Resolve("SDL_GL_ResetAttributes", api.GL_ResetAttributes);
    library.Resolve("SDL_GL_SetAttribute", api.GL_SetAttribute);
    library.Resolve("SDL_GL_CreateContext", api.GL_CreateContext);
    library.Resolve("SDL_GL_DeleteContext", api.GL_DeleteContext);
    library.Resolve("SDL_GL_SetSwapInterval", api.GL_SetSwapInterval);
    library.Resolve("SDL_GL_GetDrawableSize", api.GL_GetDrawableSize);
    library.Resolve("SDL_GL_SwapWindow", api.GL_SwapWindow);
    library.Resolve("SDL_CreateWindow", api.CreateWindow);
    library.Resolve("SDL_DestroyWindow", api.DestroyWindow);
    library.Resolve("SDL_GetWindowSize", api.GetWindowSize);
    library.Resolve("SDL_PollEvent", api.PollEvent);
    library.Resolve("SDL_CreateRGBSurfaceWithFormatFrom", api.CreateRGBSurfaceWithFormatFrom);
    library.Resolve("SDL_ConvertSurfaceFormat", api.ConvertSurfaceFormat);
    library.Resolve("SDL_FreeSurface", api.FreeSurface);
    library.Resolve("SDL_GetPreferredLocales", api.GetPreferredLocales);
    library.Resolve("SDL_free", api.free);
    library.Resolve("SDL_WasInit", api.WasInit);
    library.Resolve("SDL_OpenURL", api.OpenURL);
}

const SdlLibrary* SdlLibrary::Get(std::string* error) { return LoadedApi<SdlLibrary>(error); }

} // namespace platform
