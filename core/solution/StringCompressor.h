#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The compressed text form: Base64 of the UTF-8 byte count L as a 4-byte
// little-endian int, followed by one gzip member of the bytes.
class StringCompressor {
public:
    // L is read from outside; a text announcing more than this is refused
    // before anything is allocated. A long recording with many moving props
    // stays well below it.
    static constexpr std::size_t kMaxTextBytes = 16u * 1024u * 1024u;

    // The empty text when the input is above kMaxTextBytes (no reader would
    // take it) or compression fails; both are logged.
    static std::string CompressString(std::string_view text);
    // None, with a logged error, for bad Base64, a buffer shorter than the
    // prefix, a negative or too large L, a damaged gzip member, or one that
    // does not hold exactly L bytes.
    static std::optional<std::string> DecompressString(std::string_view compressed);
};
