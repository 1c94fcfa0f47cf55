#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One gzip member (RFC 1952) through zlib.
class Gzip {
public:
    static std::optional<std::vector<std::uint8_t>> Compress(std::string_view data);
    // Inflates the member into a buffer of exactly `size` bytes and never
    // further, so an announced size bounds the memory a text can claim. None
    // when the stream is damaged, ends early, holds more than `size` bytes or
    // is followed by other data.
    static std::optional<std::string> DecompressExact(std::span<const std::uint8_t> member, std::size_t size);
};
