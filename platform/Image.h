#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// An RGBA image, 8 bits per channel, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Packed 0xRRGGBBAA; the point must lie inside the image.
    std::uint32_t At(int x, int y) const;
    void Set(int x, int y, std::uint32_t rgba);
    void Fill(std::uint32_t rgba);
    // Swaps rows top and bottom (GL reads pixels bottom row first).
    void FlipVertically();
    std::size_t DistinctColourCount() const;

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace platform
