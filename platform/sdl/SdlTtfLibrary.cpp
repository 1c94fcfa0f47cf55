/*
 * Fills the table of SDL2_ttf function pointers by symbol name, in the same way as the SDL table
 * but from a library of its own.
 */
#include "platform/sdl/SdlTtfLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

// The exported names carry the TTF_ prefix and the members drop it; the text must match the
// library's export exactly, since the compiler cannot check it.
void SdlTtfLibrary::Bind(SharedLibrary& library, SdlTtfLibrary& api) {
    library.Resolve("TTF_Init", api.Init);
    library.Resolve("TTF_Quit", api.Quit);
    library.Resolve("TTF_OpenFont", api.OpenFont);
    library.Resolve("TTF_CloseFont", api.CloseFont);
    library.Resolve("TTF_SetFontWrappedAlign", api.SetFontWrappedAlign);
    library.Resolve("TTF_FontLineSkip", api.FontLineSkip);
    library.Resolve("TTF_RenderUTF8_Blended", api.RenderUTF8_Blended);
    library.Resolve("TTF_RenderUTF8_Blended_Wrapped", api.RenderUTF8_Blended_Wrapped);
}

const SdlTtfLibrary* SdlTtfLibrary::Get(std::string* error) { return LoadedApi<SdlTtfLibrary>(error); }

} // namespace platform
