#pragma once
#include <string>
#include <string_view>

// A text used as an array of one-numeral flags ("0110").
class StringUtil {
public:
    // 0 outside the text; otherwise the numeral at the index (0 for a non-numeral).
    static int GetValueFromStringIndex(std::string_view text, int index);
    // Empty text for an index outside the text; the value may be longer than one numeral.
    static std::string UpdateValueAtStringIndex(std::string_view text, int index, int value);
};
