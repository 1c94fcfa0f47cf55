/*
 * Packs text into a printable form and back, turning a failure into an empty result. Compressing
 * runs the limit check, gzip, length prefix and Base64 in that order; decompressing undoes them in
 * reverse and checks each stage before the next one reads its output.
 */
#include "core/solution/StringCompressor.h"

#include <cstdint>
#include <span>
#include <vector>

#include "core/Logger.h"
#include "core/solution/Base64.h"
#include "core/solution/Gzip.h"

namespace {

constexpr std::size_t kPrefixBytes = 4;

} // namespace

std::string StringCompressor::CompressString(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        Logger::Error(":: StringCompressor :: CompressString :: " + std::to_string(text.size()) +
                      " bytes is above the limit of " + std::to_string(kMaxTextBytes));
        // Empty input still yields a prefix and a gzip member, so an empty return stands for
        // failure alone.
        return {};
    }
    const auto member = Gzip::Compress(text);
    if (!member) {
        return {};
    }
    // The size limit above keeps this cast lossless.
    const auto length = static_cast<std::uint32_t>(text.size());
    std::vector<std::uint8_t> buffer;
    buffer.reserve(kPrefixBytes + member->size());
    for (std::size_t n = 0; n < kPrefixBytes; ++n) {
        // Lowest byte first, whatever the machine's byte order: 300 is 0x12C and gives 2C 01 00
        // 00.
        buffer.push_back(static_cast<std::uint8_t>(length >> (8 * n)));
    }
    buffer.insert(buffer.end(), member->begin(), member->end());
    return Base64::Encode(buffer);
}

std::optional<std::string> StringCompressor::DecompressString(std::string_view compressed) {
    const auto buffer = Base64::Decode(compressed);
    if (!buffer) {
        Logger::Error(":: StringCompressor :: DecompressString :: the text is not Base64");
        return std::nullopt;
    }
    // Guards both the indexed reads of the prefix and the subspan at the end.
    if (buffer->size() < kPrefixBytes) {
        Logger::Error(":: StringCompressor :: DecompressString :: no length prefix");
        return std::nullopt;
    }
    std::uint32_t raw = 0;
    for (std::size_t n = 0; n < kPrefixBytes; ++n) {
        // Widened before the shift, since a byte promoted to int would reach the sign bit at a
        // shift of 24.
        raw |= static_cast<std::uint32_t>((*buffer)[n]) << (8 * n);
    }
    // Two's complement: the top bit set means a negative length.
    const auto length = static_cast<std::int32_t>(raw);
    if (length < 0 || static_cast<std::size_t>(length) > kMaxTextBytes) {
        Logger::Error(":: StringCompressor :: DecompressString :: announced length " + std::to_string(length) +
                      " is outside 0.." + std::to_string(kMaxTextBytes));
        return std::nullopt;
    }
    return Gzip::DecompressExact(std::span(*buffer).subspan(kPrefixBytes), static_cast<std::size_t>(length));
}
