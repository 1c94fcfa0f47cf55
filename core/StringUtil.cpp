/*
 * Reads and replaces single characters of a text by index, checking the index first and leaving
 * the input unchanged.
 */
#include "core/StringUtil.h"

namespace {

bool Inside(std::string_view text, int index) { return index >= 0 && static_cast<std::size_t>(index) < text.size(); }

} // namespace

int StringUtil::GetValueFromStringIndex(std::string_view text, int index) {
    if (!Inside(text, index)) return 0;
    const char c = text[static_cast<std::size_t>(index)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string StringUtil::UpdateValueAtStringIndex(std::string_view text, int index, int value) {
    if (!Inside(text, index)) return {};
    std::string out(text);
    // Writing 12 at index 1 of "0110" gives "01210", which moves the later flags along by one.
    out.replace(static_cast<std::size_t>(index), 1, std::to_string(value));
    return out;
}
