/*
 * Checks an address's scheme, records and logs it, then passes it to SDL if video is running.
 */
#include "platform/WebBrowser.h"

#include "platform/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace platform {

bool WebBrowser::Open(const std::string& url) {
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Warning("WebBrowser: not a web address: " + url);
        return false;
    }
    requested.push_back(url);
    Log::Info("WebBrowser: open " + url);
    // Only a game with a window hands the address on.
    const SdlLibrary* sdl = SdlLibrary::Get();
    // A failed hand-over is only logged; the result stays true.
    if (sdl && sdl->WasInit(SDL_INIT_VIDEO) && sdl->OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("WebBrowser: ") + sdl->GetError());
    return true;
}

} // namespace platform
