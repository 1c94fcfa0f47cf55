/*
 * Opens a window with a GL context through the loaded SDL table, trying one GL flavour and then
 * another. Create checks the size, loads SDL, starts its video subsystem and calls Open up to
 * twice. Each failed Open leaves no window or context behind, and the destructor undoes whatever
 * had been reached.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("window: invalid size " + std::to_string(size.x) + "x" + std::to_string(size.y));
        return nullptr;
    }
    std::string missing;
    const SdlLibrary* sdl = SdlLibrary::Get(&missing);
    if (!sdl) {
        Log::Error("window: SDL video is unavailable: " + missing);
        return nullptr;
    }
    // Owned from here on, so every early return below runs the destructor, which releases only
    // what was marked or stored as started.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->sdl_ = sdl;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("window: SDL video is unavailable: ") + sdl->GetError());
        return nullptr;
    }
    // Set only after a successful start, so the destructor's QuitSubSystem matches exactly one
    // InitSubSystem.
    window->videoStarted_ = true;
    if (window->Open(title, size, GlFlavour::Es30)) return window;
    Log::Warning(std::string("window: no OpenGL ES 3.0 context (") + sdl->GetError() + "), trying desktop GL 3.3");
    if (window->Open(title, size, GlFlavour::Core33)) return window;
    Log::Error(std::string("window: no OpenGL context: ") + sdl->GetError());
    return nullptr;
}

bool SdlWindow::Open(const std::string& title, glm::ivec2 size, GlFlavour flavour) {
    Close();
    // SDL keeps GL attributes globally and applies them when the window is created, so they are
    // reset and set before CreateWindow; the second attempt then inherits nothing from the first.
    sdl_->GL_ResetAttributes();
    const bool es = flavour == GlFlavour::Es30;
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    sdl_->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Asked for so the window's depth buffer is the common 24/8 one, which an
    // offscreen picture can match and copy its depths into.
    sdl_->GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    sdl_->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = sdl_->CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    context_ = sdl_->GL_CreateContext(window_);
    if (!context_) {
        Close();
        return false;
    }
    flavour_ = flavour;
    // Acts on the current context, which GL_CreateContext has just made current. The result is
    // ignored: a driver that refuses vsync still leaves a usable window.
    sdl_->GL_SetSwapInterval(1);
    return true;
}

void SdlWindow::Close() {
    // The context goes before the window it was made for. Clearing both pointers afterwards lets
    // Close run again without a double release.
    if (context_) sdl_->GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) sdl_->DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

SdlWindow::~SdlWindow() {
    Close();
    if (videoStarted_) sdl_->QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::size() const {
    glm::ivec2 s{0};
    sdl_->GetWindowSize(window_, &s.x, &s.y);
    return s;
}

// Can exceed size() because the window allows high DPI: 800x600 points at a scale of 2 are
// 1600x1200 pixels.
glm::ivec2 SdlWindow::drawableSize() const {
    glm::ivec2 s{0};
    sdl_->GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void SdlWindow::SwapBuffers() { sdl_->GL_SwapWindow(window_); }

} // namespace platform
