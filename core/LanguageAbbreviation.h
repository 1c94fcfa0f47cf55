/*
 * Holds the language codes as compile-time views of string literals, usable without creating an
 * object.
 */
#pragma once
#include <string_view>

// Language codes of the text table's columns.
class LanguageAbbreviation {
public:
    static constexpr std::string_view ENGLISH = "en";
    static constexpr std::string_view GERMAN = "de";
    static constexpr std::string_view SPANISH = "es";
    static constexpr std::string_view FRENCH = "fr";
    static constexpr std::string_view ITALIAN = "it";
    static constexpr std::string_view JAPANESE = "ja";
    static constexpr std::string_view KOREAN = "ko";
    static constexpr std::string_view PORTUGUESE = "pt";
    static constexpr std::string_view RUSSIAN = "ru";
    static constexpr std::string_view SWEDISH = "sv";
    static constexpr std::string_view CHINESE = "zh-Hans";
    // Same text as CHINESE, so comparing by value cannot tell the two apart, and a lookup by
    // either name uses the same code.
    static constexpr std::string_view CHINESESIMPLIFIED = "zh-Hans";
    static constexpr std::string_view CHINESETRADITIONAL = "zh-Hant";
};
