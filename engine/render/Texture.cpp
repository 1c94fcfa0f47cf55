/*
 * Keeps RGBA pixels in memory and can put off making them. A painted texture starts with only its
 * size and painter; the first access to its pixels runs the painter over the whole image, and from
 * then on it behaves like any other texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"

namespace engine {
namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

int AtLeastOne(int v, const std::string& name) {
    if (v >= 1) return v;
    platform::Log::Error("texture " + name + ": size " + std::to_string(v) + " is invalid, using 1");
    return 1;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

// The parameter is moved into the member first, so the size checks must read `this->name`. The
// image is built from the corrected sizes, which the class declares before it.
Texture::Texture(int width, int height, std::string name) :
    name(std::move(name)), width_(AtLeastOne(width, this->name)), height_(AtLeastOne(height, this->name)),
    image_(width_, height_), id_(NextId()) {}

Texture::Texture(platform::Image image, std::string name) :
    name(std::move(name)), width_(image.width()), height_(image.height()), image_(std::move(image)), id_(NextId()) {}

std::shared_ptr<Texture> Texture::FromImage(platform::Image image, std::string name) {
    if (image.empty()) {
        platform::Log::Error("texture " + name + ": the image is empty");
        return std::make_shared<Texture>(1, 1, std::move(name));
    }
    // The constructor is private, which std::make_shared cannot reach.
    return std::shared_ptr<Texture>(new Texture(std::move(image), std::move(name)));
}

void Texture::Wrap(int& x, int& y) const {
    // The remainder of a negative number is negative or zero in C++, hence the second step: -1 in
    // a width of 4 gives -1, then 3.
    x = ((x % width()) + width()) % width();
    y = ((y % height()) + height()) % height();
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::string name, Painter paint) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return PaintedByPixel(width, height, std::move(name), [paint = std::move(paint), w, h](int x, int y) {
        return paint(static_cast<float>(x) / w, static_cast<float>(y) / h);
    });
}

std::shared_ptr<Texture> Texture::PaintedByPixel(int width, int height, std::string name, PixelPainter paint) {
    // Starts with an empty image, so the sizes must come from width_ and height_ until the painter
    // has run.
    std::shared_ptr<Texture> texture(new Texture(platform::Image(), std::move(name)));
    texture->width_ = AtLeastOne(width, texture->name);
    texture->height_ = AtLeastOne(height, texture->name);
    texture->painter_ = std::move(paint);
    return texture;
}

void Texture::PaintNow() const {
    // The painter is taken out before it runs, so a read of this texture from inside it does not
    // start the painting again, and what it captured is freed at the end.
    const PixelPainter paint = std::move(painter_);
    painter_ = nullptr;
    auto& self = const_cast<Texture&>(*this);
    image_ = platform::Image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) self.Store(x, y, paint(x, y));
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    // Painting must come first, or the pending painter would later overwrite this pixel.
    if (painter_) PaintNow();
    Wrap(x, y);
    Store(x, y, c);
}

void Texture::Store(int x, int y, const glm::vec4& c) {
    // Red is in the highest byte and alpha in the lowest, as GetPixel expects: opaque red is
    // 0xff0000ff.
    image_.Set(x, y,
               (std::uint32_t{ToByte(c.r)} << 24) | (std::uint32_t{ToByte(c.g)} << 16) |
                   (std::uint32_t{ToByte(c.b)} << 8) | ToByte(c.a));
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (painter_) PaintNow();
    Wrap(x, y);
    const std::uint32_t p = image_.At(x, y);
    return glm::vec4((p >> 24) & 0xff, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff) / 255.0f;
}

} // namespace engine
