/*
 * Both rasterizers are created on the first call, whichever face it asks for, and shared by later
 * calls.
 */
#include "engine/ui/Fonts.h"

#include "platform/TextRasterizer.h"

namespace engine::ui {

platform::TextRasterizer& Fonts::Get(bool bold) {
    static platform::TextRasterizer regular(platform::TextRasterizer::kDefaultFont);
    static platform::TextRasterizer heavy(platform::TextRasterizer::kBoldFont);
    return bold ? heavy : regular;
}

} // namespace engine::ui
