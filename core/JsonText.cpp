/*
 * Guards the way from outside text to typed values. ReadFile fetches the text under a size cap and
 * hands it to Parse, which scans the nesting before the JSON library sees it and turns a library
 * exception into one line of text. The Read functions then take single members from the parsed
 * object. They share one contract: an absent member is fine and leaves the caller's value alone,
 * while a present one of the wrong kind gives false and an error.
 */
#include "core/JsonText.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/SafeFile.h"

using nlohmann::ordered_json;

namespace {

// Line and column (from 1) of a byte offset.
std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the nesting first goes beyond `limit`, if it does; strings are skipped.
std::optional<std::size_t> TooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and expose brackets
            // inside it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 65th open bracket is the one reported.
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            // A stray closer can take the depth below zero; the parser rejects such a text
            // afterwards.
            --depth;
        }
    }
    return std::nullopt;
}

std::string TypeName(const ordered_json& v) {
    // A number is shown by value because it may be refused for its size or fraction, not its type.
    if (v.is_number()) return "the number " + v.dump();
    if (v.is_string()) return "a text";
    return std::string("a ") + v.type_name();
}

} // namespace

std::optional<ordered_json> JsonText::Parse(std::string_view text, std::string& error) {
    if (const auto at = TooDeep(text, MaxDepth)) {
        error = Where(text, *at) + ": nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return ordered_json::parse(text.begin(), text.end());
    } catch (const ordered_json::parse_error& e) {
        // The library's text after its own prefix names what it found.
        std::string what = e.what();
        if (const auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // The library counts bytes from 1 and Where counts from 0; byte 0 means no position and is
        // kept from wrapping round.
        error = Where(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + what;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::optional<ordered_json> JsonText::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::string why;
    const auto text = platform::SafeFile::ReadCapped(file, MaxFileBytes, why);
    auto json = text ? Parse(*text, why) : std::nullopt;
    if (!json) error = file.string() + ": " + why;
    return json;
}

bool JsonText::ReadInt(const ordered_json& object, const char* key, int& value, std::string& error) {
    const auto it = object.find(key);
    // The caller's default stands when the key is absent. A null counts as present and ends in the
    // error.
    if (it == object.end()) return true;
    const ordered_json& v = *it;
    // Unsigned comes first because is_number_integer is true for unsigned values as well, and a
    // huge one would turn negative when read as int64.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            value = static_cast<int>(v.get<std::uint64_t>());
            return true;
        }
    } else if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(n);
            return true;
        }
    } else if (v.is_number_float()) {
        // Checked before the conversion, which is undefined out of range.
        const double d = v.get<double>();
        // 3.0 is accepted as 3 and 3.5 is refused. Both bounds are exact in a double.
        if (d >= -2147483648.0 && d <= 2147483647.0 && d == std::floor(d)) {
            value = static_cast<int>(d);
            return true;
        }
    }
    error = std::string("\"") + key + "\" must be a whole number from " +
            std::to_string(std::numeric_limits<int>::min()) + " to " + std::to_string(std::numeric_limits<int>::max()) +
            ", not " + TypeName(v);
    return false;
}

bool JsonText::ReadFloat(const ordered_json& object, const char* key, float& value, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    // Compared as a double before narrowing, so 1e39 is refused rather than converted out of
    // range.
    if (it->is_number() && std::abs(it->get<double>()) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(it->get<double>());
        return true;
    }
    error = std::string("\"") + key + "\" must be a number within float range, not " + TypeName(*it);
    return false;
}

bool JsonText::ReadText(const ordered_json& object, const char* key, std::string& value, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_string()) {
        value = it->get<std::string>();
        return true;
    }
    error = std::string("\"") + key + "\" must be a text, not " + TypeName(*it);
    return false;
}
