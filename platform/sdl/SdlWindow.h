#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct SdlLibrary;

enum class GlFlavour { Es30, Core33 };

// The game window with its GL context: OpenGL ES 3.0 where the driver has
// it, else a desktop GL 3.3 core context.
class SdlWindow {
public:
    // Null (with the reason logged) when no window or context can be made.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, glm::ivec2 size);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    GlFlavour flavour() const { return flavour_; }
    glm::ivec2 size() const;         // window points
    glm::ivec2 drawableSize() const; // pixels
    void SwapBuffers();

private:
    SdlWindow() = default;
    bool Open(const std::string& title, glm::ivec2 size, GlFlavour flavour);
    void Close();

    const SdlLibrary* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlFlavour flavour_ = GlFlavour::Es30;
    bool videoStarted_ = false;
};

} // namespace platform
