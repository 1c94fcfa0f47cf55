/*
 * Loads a saved screenshot and returns 0 only if it decodes, has the expected size and is not a
 * single flat colour.
 */
#include "app/ScreenshotCheck.h"

#include <cstdio>

#include "platform/ImageFile.h"

int ScreenshotCheck::Run(const std::filesystem::path& file, glm::ivec2 expectedSize) {
    const auto image = platform::ImageFile::LoadPng(file);
    if (!image) return 1;
    // Size is compared before the colours are counted, so a wrong-sized image is reported as such
    // even when it is also blank.
    if (image->width() != expectedSize.x || image->height() != expectedSize.y) {
        std::fprintf(stderr, "sandpath: %s is %dx%d, expected %dx%d\n", file.string().c_str(), image->width(),
                     image->height(), expectedSize.x, expectedSize.y);
        return 1;
    }
    const std::size_t colours = image->DistinctColourCount();
    if (colours < 2) {
        std::fprintf(stderr, "sandpath: %s is blank (one colour)\n", file.string().c_str());
        return 1;
    }
    std::printf("%s: %dx%d, %zu colours\n", file.string().c_str(), image->width(), image->height(), colours);
    return 0;
}
