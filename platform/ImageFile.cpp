/*
 * Converts between Image and PNG files by way of SDL surfaces. Both directions first fetch the two
 * libraries and give up with a logged reason if either is missing. Saving wraps the image's own
 * pixels in a surface, while loading converts whatever the file held to RGBA and copies it row by
 * row into a new Image.
 */
#include "platform/ImageFile.h"

#include <cstring>
#include <memory>

#include "platform/Log.h"
#include "platform/sdl/SdlImageLibrary.h"
#include "platform/sdl/SdlLibrary.h"

namespace platform {
namespace {

// The deleter carries the library because the free function is reached through that object.
// unique_ptr does not call it for a null surface, so failed calls need no special care.
struct SurfaceDeleter {
    const SdlLibrary* sdl;
    void operator()(SDL_Surface* s) const { sdl->FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Both libraries, or null with the reason logged under `what`.
bool Libraries(const std::string& what, const SdlLibrary*& sdl, const SdlImageLibrary*& image) {
    // The image library is asked for only once SDL is there, so the reason logged belongs to the
    // first one missing. After false the pointers must not be used.
    std::string missing;
    sdl = SdlLibrary::Get(&missing);
    image = sdl ? SdlImageLibrary::Get(&missing) : nullptr;
    if (!image) Log::Error(what + ": no image library (" + missing + ")");
    return image != nullptr;
}

} // namespace

bool ImageFile::SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.empty()) {
        Log::Error("screenshot: nothing to save to " + path.string() + " (empty image)");
        return false;
    }
    const SdlLibrary* sdl = nullptr;
    const SdlImageLibrary* img = nullptr;
    if (!Libraries("screenshot", sdl, img)) return false;
    // RGBA32 is R, G, B, A in memory whatever the byte order.
    SurfacePtr surface(sdl->CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels().data()),
                                                           image.width(), image.height(), 32, image.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32),
                       SurfaceDeleter{sdl});
    if (!surface) {
        Log::Error(std::string("screenshot: cannot wrap the image: ") + sdl->GetError());
        return false;
    }
    // The surface borrows the image's pixels without copying or owning them, so the image must
    // stay alive and unchanged until the file is written. Saving only reads them, which is why the
    // const_cast above is acceptable.
    if (img->SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("screenshot: cannot write " + path.string() + ": " + sdl->GetError());
        return false;
    }
    return true;
}

std::optional<Image> ImageFile::LoadPng(const std::filesystem::path& path) {
    const SdlLibrary* sdl = nullptr;
    const SdlImageLibrary* img = nullptr;
    if (!Libraries("cannot read image " + path.string(), sdl, img)) return std::nullopt;
    SurfacePtr loaded(img->Load(path.string().c_str()), SurfaceDeleter{sdl});
    if (!loaded) {
        Log::Error("cannot read image " + path.string() + ": " + sdl->GetError());
        return std::nullopt;
    }
    // A PNG may load as palette, grey or 24-bit pixels; converting gives the four bytes per pixel
    // that Image expects.
    SurfacePtr rgba(sdl->ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SurfaceDeleter{sdl});
    if (!rgba) {
        Log::Error("cannot convert image " + path.string() + ": " + sdl->GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so the source advances by pitch and the target by width * 4. At width
    // 3 with a pitch of 16, each row copies 12 bytes and skips 4.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels().data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    return image;
}

} // namespace platform
