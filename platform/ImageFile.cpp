#include "platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>

#include "platform/Log.h"

namespace platform {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

bool ImageFile::SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.empty()) {
        Log::Error("screenshot: nothing to save to " + path.string() + " (empty image)");
        return false;
    }
    // RGBA32 is R, G, B, A in memory whatever the byte order.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(std::string("screenshot: cannot wrap the image: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("screenshot: cannot write " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Image> ImageFile::LoadPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        Log::Error("cannot read image " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("cannot convert image " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels().data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    return image;
}

} // namespace platform
