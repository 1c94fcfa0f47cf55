#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string_view>

#include "platform/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct SdlLibrary;
struct SdlTtfLibrary;

// Renders UTF-8 text into RGBA images through SDL2_ttf, loaded with the
// first text measured or drawn.
class TextRasterizer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextRasterizer(std::filesystem::path fontFile = kDefaultFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // White-on-transparent text tinted by `color`; an empty image (with the
    // reason logged) when the font cannot be read or the text is empty.
    // With `wrapWidth` > 0 (pixels) the text breaks into lines at blanks and
    // newlines to stay within that width; lines are centred.
    Image Render(std::string_view utf8, int pointSize, glm::vec4 color = glm::vec4(1.0f), int wrapWidth = 0);
    // Pixels from one line's top to the next; 0 when the font cannot be read.
    int LineHeight(int pointSize);

private:
    bool Start();
    TTF_Font* Font(int pointSize);

    std::filesystem::path fontFile_;
    std::map<int, TTF_Font*> fonts_;
    const SdlLibrary* sdl_ = nullptr;
    const SdlTtfLibrary* ttf_ = nullptr;
    bool tried_ = false;
    bool started_ = false;
    bool reported_ = false;
};

} // namespace platform
