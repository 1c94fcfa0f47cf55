#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/Image.h"

namespace engine {

// An RGBA texture kept on the CPU side; Apply() after pixel changes sends
// it to the backend again.
class Texture {
public:
    // A size below 1 is logged and made 1.
    Texture(int width, int height, std::string name = "Texture");
    static std::shared_ptr<Texture> FromImage(platform::Image image, std::string name);
    // Pixels made by `paint` (colours in 0..1 at u, v in [0, 1)) the first
    // time they are read or written, so a texture nobody samples costs
    // nothing, not even its memory.
    using Painter = std::function<glm::vec4(float u, float v)>;
    static std::shared_ptr<Texture> Painted(int width, int height, std::string name, Painter paint);
    // The same with the pixel's column and row.
    using PixelPainter = std::function<glm::vec4(int x, int y)>;
    static std::shared_ptr<Texture> PaintedByPixel(int width, int height, std::string name, PixelPainter paint);

    std::string name;
    bool repeat = true;
    bool smooth = true;

    int width() const { return width_; }
    int height() const { return height_; }
    const platform::Image& image() const {
        if (painter_) PaintNow();
        return image_;
    }

    // Colours in 0..1; points outside the texture wrap around.
    void SetPixel(int x, int y, const glm::vec4& color);
    glm::vec4 GetPixel(int x, int y) const;
    void Apply() { ++version_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    Texture(platform::Image image, std::string name);
    void Wrap(int& x, int& y) const;
    void PaintNow() const;
    void Store(int x, int y, const glm::vec4& color);

    int width_;
    int height_;
    mutable platform::Image image_;
    mutable PixelPainter painter_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

} // namespace engine
