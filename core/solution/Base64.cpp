/*
 * Converts between bytes and Base64 text by way of 24-bit groups: three bytes in, four 6-bit
 * digits out, and the reverse. Decode looks characters up in a table built at compile time and
 * walks the text once. Its counts of digits and padding settle what may come next, and a malformed
 * text gives no bytes at all, not even those already read. An empty text decodes to an empty list.
 */
#include "core/solution/Base64.h"

#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The markers are negative so that they can't be mistaken for the digit values 0 to 63.
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSpace = -3;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // The fill has to come first: a zeroed entry would read as the digit "A".
    table.fill(kInvalid);
    for (std::size_t n = 0; n < kAlphabet.size(); ++n) {
        table[static_cast<unsigned char>(kAlphabet[n])] = static_cast<std::int8_t>(n);
    }
    table['='] = kPad;
    for (const char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = kSpace;
    }
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups, which is the exact length: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t n = 0;
    for (; n + 3 <= bytes.size(); n += 3) {
        // The bytes 1, 2, 3 form 0x010203, which splits into 0, 16, 8 and 3, or "AQID".
        const std::uint32_t group = (bytes[n] << 16) | (bytes[n + 1] << 8) | bytes[n + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - n;
    if (rest > 0) {
        // Leftover bytes sit at the top of the group with zeros below. A single 255 gives the
        // digits 63 and 48, so "/w==".
        std::uint32_t group = bytes[n] << 16;
        if (rest == 2) {
            group |= bytes[n + 1] << 8;
        }
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int digits = 0;  // alphabet characters in the current group
    int padding = 0; // "=" seen; only more padding or whitespace may follow
    for (const char c : text) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const std::int8_t value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSpace) {
            continue;
        }
        if (value == kInvalid) {
            return std::nullopt;
        }
        // Two digits allow two "=", three allow one. Right after a full group the digit count is
        // 0, so padding there is refused.
        if (value == kPad) {
            // Padding completes a group that has two or three digits.
            if (digits + padding < 2 || digits + padding >= 4) {
                return std::nullopt;
            }
            ++padding;
            continue;
        }
        // A digit after padding ends the decoding, so two padded texts joined together are
        // refused.
        if (padding > 0) {
            return std::nullopt;
        }
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++digits == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            digits = 0;
        }
    }
    if (padding > 0) {
        // Padding that stops short fails here: "/w=" counts only three.
        if (digits + padding != 4) {
            return std::nullopt;
        }
        // Zeros take the place of the missing digits, which puts the bytes where a full group has
        // them: "/w==" becomes 0xFF0000 and yields 255. Bits below the last whole byte are
        // dropped.
        group <<= 6 * padding;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding == 1) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
    } else if (digits != 0) {
        // A group left open without padding, such as "AQI", is refused.
        return std::nullopt;
    }
    return bytes;
}
