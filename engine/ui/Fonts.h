#pragma once
namespace platform {
class TextRasterizer;
}

namespace engine::ui {

// The interface's two faces, opened once.
class Fonts {
public:
    static platform::TextRasterizer& Get(bool bold);
};

} // namespace engine::ui
