#include "platform/TextRasterizer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace platform {

TextRasterizer::TextRasterizer(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
    started_ = TTF_Init() == 0;
    if (!started_) Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

TTF_Font* TextRasterizer::Font(int pointSize) {
    if (auto it = fonts_.find(pointSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pointSize);
    if (!font) {
        // Every later call would fail the same way: say it once.
        if (!reported_) Log::Error("text: cannot open font " + fontFile_.string() + ": " + TTF_GetError());
        reported_ = true;
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(pointSize, font);
    return font;
}

int TextRasterizer::LineHeight(int pointSize) {
    if (!started_ || pointSize <= 0 || pointSize > 1000) return 0;
    TTF_Font* font = Font(pointSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

Image TextRasterizer::Render(std::string_view utf8, int pointSize, glm::vec4 color, int wrapWidth) {
    if (!started_ || utf8.empty()) return {};
    if (pointSize <= 0 || pointSize > 1000) {
        Log::Error("text: point size " + std::to_string(pointSize) + " is out of range (1 to 1000)");
        return {};
    }
    TTF_Font* font = Font(pointSize);
    if (!font) return {};
    const std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                          static_cast<Uint32>(wrapWidth))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!rendered) {
        Log::Error(std::string("text: cannot render: ") + TTF_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        Log::Error(std::string("text: cannot convert: ") + SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    auto& dst = image.pixels();
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch) +
                                    static_cast<std::size_t>(x) * 4;
            const std::size_t o = (static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) +
                                   static_cast<std::size_t>(x)) * 4;
            for (int c = 0; c < 4; ++c)
                dst[o + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
                    std::clamp(static_cast<float>(p[c]) * color[c], 0.0f, 255.0f));
        }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace platform
