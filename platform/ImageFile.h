#pragma once
#include <filesystem>
#include <optional>

#include "platform/Image.h"

namespace platform {

// PNG files through SDL_image. Failures are logged and reported, never thrown.
class ImageFile {
public:
    static bool SavePng(const Image& image, const std::filesystem::path& path);
    static std::optional<Image> LoadPng(const std::filesystem::path& path);
};

} // namespace platform
