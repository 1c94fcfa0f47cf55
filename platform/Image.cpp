/*
 * Stores pixels as four bytes each in one array without padding between rows. Access by point goes
 * through Offset, which checks the bounds and finds the first byte, while FlipVertically moves
 * whole rows in the array directly.
 */
#include "platform/Image.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace platform {

Image::Image(int width, int height) {
    // Checked before the casts below, where a negative size would turn into a huge unsigned one.
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

// The bounds come from width_ and height_, not from the array, so code that changes the length of
// pixels() breaks this check. In an image 10 wide, point (3, 2) gives (2 * 10 + 3) * 4 = 92.
std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Image: point outside the image");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

std::uint32_t Image::At(int x, int y) const {
    const std::size_t o = Offset(x, y);
    // Each byte is widened before the shift; as a plain int, a red of 128 or more would reach the
    // sign bit.
    return (std::uint32_t{pixels_[o]} << 24) | (std::uint32_t{pixels_[o + 1]} << 16) |
           (std::uint32_t{pixels_[o + 2]} << 8) | std::uint32_t{pixels_[o + 3]};
}

void Image::Set(int x, int y, std::uint32_t rgba) {
    const std::size_t o = Offset(x, y);
    pixels_[o] = static_cast<std::uint8_t>(rgba >> 24);
    pixels_[o + 1] = static_cast<std::uint8_t>(rgba >> 16);
    pixels_[o + 2] = static_cast<std::uint8_t>(rgba >> 8);
    pixels_[o + 3] = static_cast<std::uint8_t>(rgba);
}

void Image::Fill(std::uint32_t rgba) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Set(x, y, rgba);
}

void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // With 5 rows this swaps 0 with 4 and 1 with 3, and the middle row stays. Height 0 starts with
    // bottom at -1 and does nothing.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
}

std::size_t Image::DistinctColourCount() const {
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) colours.insert(At(x, y));
    return colours.size();
}

} // namespace platform
