/*
 * Draws text in white through SDL_ttf, then copies it into an Image while multiplying in the
 * colour. Render and LineHeight both go through Start, which loads the libraries once, and then
 * Font, which opens each point size once and keeps it. The kept fonts belong to this object and
 * are closed with it.
 */
#include "platform/TextRasterizer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlTtfLibrary.h"

namespace platform {

TextRasterizer::TextRasterizer(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {}

TextRasterizer::~TextRasterizer() {
    // Fonts are closed before Quit, which shuts down the library they belong to. `ttf_` may be
    // null here, but then no font was ever opened and the loop is empty.
    for (auto& [size, font] : fonts_) ttf_->CloseFont(font);
    if (started_) ttf_->Quit();
}

bool TextRasterizer::Start() {
    // A failed start is remembered as well, so it is logged once and not tried again.
    if (tried_) return started_;
    tried_ = true;
    std::string missing;
    sdl_ = SdlLibrary::Get(&missing);
    ttf_ = sdl_ ? SdlTtfLibrary::Get(&missing) : nullptr;
    if (!ttf_) {
        Log::Error("text: SDL_ttf does not start: " + missing);
        return false;
    }
    started_ = ttf_->Init() == 0;
    if (!started_) Log::Error(std::string("text: SDL_ttf does not start: ") + sdl_->GetError());
    return started_;
}

TTF_Font* TextRasterizer::Font(int pointSize) {
    if (auto it = fonts_.find(pointSize); it != fonts_.end()) return it->second;
    TTF_Font* font = ttf_->OpenFont(fontFile_.string().c_str(), pointSize);
    if (!font) {
        // Every later call would fail the same way: say it once.
        if (!reported_) Log::Error("text: cannot open font " + fontFile_.string() + ": " + sdl_->GetError());
        reported_ = true;
        return nullptr;
    }
    // Set once per font, since the alignment stays with it; it only shows in text of several
    // lines.
    ttf_->SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(pointSize, font);
    return font;
}

int TextRasterizer::LineHeight(int pointSize) {
    // The size is checked before Start, so a bad one does not load the libraries.
    if (pointSize <= 0 || pointSize > 1000 || !Start()) return 0;
    TTF_Font* font = Font(pointSize);
    return font ? ttf_->FontLineSkip(font) : 0;
}

Image TextRasterizer::Render(std::string_view utf8, int pointSize, glm::vec4 color, int wrapWidth) {
    if (utf8.empty()) return {};
    if (pointSize <= 0 || pointSize > 1000) {
        Log::Error("text: point size " + std::to_string(pointSize) + " is out of range (1 to 1000)");
        return {};
    }
    if (!Start()) return {};
    TTF_Font* font = Font(pointSize);
    if (!font) return {};
    // A string_view need not end in a zero byte, which the C functions below rely on.
    const std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        wrapWidth > 0 ? ttf_->RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                      : ttf_->RenderUTF8_Blended(font, text.c_str(), white);
    if (!rendered) {
        Log::Error(std::string("text: cannot render: ") + sdl_->GetError());
        return {};
    }
    // RGBA32 puts the bytes in the order R, G, B, A in memory on any machine, as the copy below
    // expects.
    SDL_Surface* rgba = sdl_->ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    sdl_->FreeSurface(rendered);
    if (!rgba) {
        Log::Error(std::string("text: cannot convert: ") + sdl_->GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    auto& dst = image.pixels();
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Source rows are `pitch` bytes apart, which may be more than width times 4; the
            // image's rows are packed without gaps.
            const std::uint8_t* p = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch) +
                                    static_cast<std::size_t>(x) * 4;
            const std::size_t o =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) + static_cast<std::size_t>(x)) * 4;
            // Alpha is scaled like the colours: coverage 200 with alpha 0.5 gives 100. The clamp
            // holds factors above 1 at full: 255 times 1.5 becomes 255.
            for (int c = 0; c < 4; ++c)
                dst[o + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(std::clamp(static_cast<float>(p[c]) * color[c], 0.0f, 255.0f));
        }
    sdl_->FreeSurface(rgba);
    return image;
}

} // namespace platform
